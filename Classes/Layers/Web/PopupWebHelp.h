#pragma once

#include "BaseClasses/Popup.h"

class BaseWebView;

/// A popup that shows one web page under a title.
class PopupWebHelp final : public Popup {
public:
    static PopupWebHelp* create(const std::string& title, const std::string& url) {
        return engine::makeWith<PopupWebHelp>(&PopupWebHelp::initWithPage, title, url);
    }
    /// `create` and `show` in one.
    static void showPage(const std::string& title, const std::string& url);

    void onExit() override;

private:
    bool initWithPage(const std::string& title, const std::string& url);

    RefPtr<BaseWebView> webView_;
};
