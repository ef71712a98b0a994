#pragma once

#include <string>
#include <vector>

class WebView;

/// Listens to a `WebView`.
class WebViewDelegate {
public:
    /// The parameters of a link in order, each split at its "=".
    using Params = std::vector<std::vector<std::string>>;

    virtual ~WebViewDelegate() = default;
    /// An "application://" link with parameters was opened on the page.
    virtual void didFinishLoadURLWithAppFunction(WebView* /*view*/, const Params& /*params*/) {}
    virtual void didHideWebView() {}
    virtual void webViewDidFinishLoad() {}
};
