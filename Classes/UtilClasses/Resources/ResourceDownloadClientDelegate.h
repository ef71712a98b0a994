#pragma once

/// Follows a `ResourceDownloadClient` through its queue, on the main thread. A retry starts again from 0.
class ResourceDownloadClientDelegate {
public:
    virtual ~ResourceDownloadClientDelegate() = default;
    /// Counts archives.
    virtual void didDownloadProgress(int /*done*/, int /*total*/) {}
    virtual void didDownloadProgressDetail(double /*doneBytes*/, double /*totalBytes*/) {}
};
