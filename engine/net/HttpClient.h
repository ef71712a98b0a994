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

    bool isSucceeded() const { return status >= 200 && status < 300; }
};

/// Fetches an http or https address on another thread. `completion` is run, and destroyed, on the main thread, also
/// after a failure; capture a `RefPtr` in it to keep the receiver alive until then.
void httpGet(std::string url, std::function<void(const HttpResponse&)> completion);

}  // namespace engine
