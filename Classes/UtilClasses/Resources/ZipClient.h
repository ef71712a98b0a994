#pragma once

#include "UtilClasses/Prelude.h"

/// Extracts a zip archive into a folder and deletes the archive, on the calling thread.
class ZipClient : public Ref {
public:
    enum class UnzipStatus { Success = 0, Failed = 1 };
    using Callback = std::function<void(ZipClient*, UnzipStatus)>;

    static ZipClient* create() { return engine::make<ZipClient>(); }

    /// `callback` has run when this returns.
    void unzip(const std::string& zipPath, const std::string& destDir, const Callback& callback);
    /// Nothing lands in `destDir` until every entry has been unpacked beside the archive: after a failure the archive
    /// stays and `destDir` is as it was. Extraction stops with a failure once the files written pass `mostBytes`, or
    /// `kMostUnpackedBytes` whatever that says, or the archive has more than `kMostEntries` entries.
    static bool unzip(const std::string& zipPath, const std::string& destDir,
                      std::uint64_t mostBytes = kMostUnpackedBytes);

    /// Far above what the game's archives unpack to (3 MB and 87 entries at most), so that whatever an archive or its
    /// list claims, unpacking one never fills the device.
    static constexpr std::uint64_t kMostUnpackedBytes = 64 << 20;
    static constexpr unsigned long kMostEntries = 4096;

    /// Whether a relative path stays inside the folder that it is taken from.
    static bool staysInside(const std::string& path);
    /// Whether a name is a plain folder name: letters, digits, "_" and "-", so never "." or "..".
    static bool isPlainName(std::string_view name);
};
