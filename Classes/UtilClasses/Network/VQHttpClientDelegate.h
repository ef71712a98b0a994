#pragma once

/// Follows the bytes of the GET transfer that is running.
class VQHttpClientDelegate {
public:
    virtual ~VQHttpClientDelegate() = default;
    /// Called on the network thread. `total` is 0 while it is not known.
    virtual void didDownloadProgressDetail(double now, double total) = 0;
};
