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
    /// After a failure the archive and the files extracted so far stay; a damaged entry leaves no file.
    static bool unzip(const std::string& zipPath, const std::string& destDir);

    /// Whether a relative path stays inside the folder that it is taken from.
    static bool staysInside(const std::string& path);
};
