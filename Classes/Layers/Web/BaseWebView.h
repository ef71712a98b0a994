#pragma once

#include "UtilClasses/Platform/WebView.h"
#include "engine/scene/Node.h"

/// The game's web view: it hands "application://" links to the link handler.
class BaseWebView final : public WebView {
public:
    /// The new view becomes the current one. Nothing is shown yet. Its links act on the scene that `host`, the screen
    /// or popup that shows the page, lies on, and on none once that is gone.
    static BaseWebView* create(const std::string& url, const Rect& rect, engine::Node* host);

    bool handleURL(const std::string& url) override;

private:
    WeakPtr<engine::Node> host_;
};
