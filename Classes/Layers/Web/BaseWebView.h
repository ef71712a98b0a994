#pragma once

#include "UtilClasses/Platform/WebView.h"

/// The game's web view: it hands "application://" links to the link handler.
class BaseWebView final : public WebView {
public:
    /// The new view becomes the current one. Nothing is shown yet.
    static BaseWebView* create(const std::string& url, const Rect& rect);

    bool handleURL(const std::string& url) override;
};
