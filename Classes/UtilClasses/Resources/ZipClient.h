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
    /// After a failure the archive and the files extracted so far stay; a damaged entry leaves no file. Extraction
    /// stops with a failure once the files written pass `mostBytes`.
    static bool unzip(const std::string& zipPath, const std::string& destDir,
                      std::uint64_t mostBytes = std::numeric_limits<std::uint64_t>::max());

    /// Whether a relative path stays inside the folder that it is taken from.
    static bool staysInside(const std::string& path);
    /// Whether a name is a plain folder name: letters, digits, "_" and "-", so never "." or "..".
    static bool isPlainName(std::string_view name);
};
