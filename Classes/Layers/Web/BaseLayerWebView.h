#pragma once

#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/Platform/WebViewDelegate.h"

class BaseWebView;

/// The base of the screens that are one web page under the title bar. The page shows while its screen is current.
class BaseLayerWebView : public BaseLayerMain, public WebViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;

    struct Page {
        std::string url;
        std::string title;
        /// The screen's own `kCommonFrame`.
        CommonLayerConfigType frame = kCommonFrame;
        /// The strip left free under the page.
        float bottomMargin = 0;
        bool hasBackButton = true;
    };

    bool initWithURL(Page page, Navigator* scene);

    void transitionLayerAnimationWillStart(bool incoming) override { showOrHidePage(incoming, true); }
    void didFinishTransitionLayer(bool incoming) override { showOrHidePage(incoming, false); }
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }
    void didFinishLoadURLWithAppFunction(WebView* view, const Params& params) override;

protected:
    virtual void handleAppFunction(const Params& params);

    RefPtr<BaseWebView> webView_;

private:
    void showOrHidePage(bool incoming, bool animated);

    Page page_;
};
