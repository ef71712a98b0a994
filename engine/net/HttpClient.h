#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    /// The address as it was asked for.
    std::string url;
    /// 0 when no answer came.
    long status = 0;
    std::string body;
    /// Pixels to the point of the picture in the body: more than 1 when the server drew it for a denser screen.
    float pixelDensity = 1;

    bool isSucceeded() const { return status >= 200 && status < 300; }
};

/// Fetches an http or https address on another thread. `completion` is run, and destroyed, on the main thread, also
/// after a failure; capture a `RefPtr` in it to keep the receiver alive until then. On a screen of more pixels to the
/// point than one, the request says how many (its DPR header), and a server may answer with a picture drawn for them,
/// which it says so (Content-DPR).
void httpGet(std::string url, std::function<void(const HttpResponse&)> completion);

}  // namespace engine
