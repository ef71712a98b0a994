/*
 * Keeps one web view in the screen's content area and ties it to the transitions, showing it when
 * the screen comes in and hiding it when the screen leaves.
 */
#include "Layers/Web/BaseLayerWebView.h"

#include "Layers/Web/BaseWebView.h"

bool BaseLayerWebView::initWithURL(Page page, Navigator* scene) {
    if (!initWithParentScene(scene)) return false;
    page_ = std::move(page);
    setCommonLayerConfig(page_.frame);
    setBackground();

    const Rect& area = getContentRect();
    // The margin lifts the lower edge and shortens the height alike, so the top stays: 600 high
    // from 50 with a margin of 20 becomes 580 from 70.
    webView_ = BaseWebView::create(
        page_.url, {0, area.minY() + page_.bottomMargin, area.size.width, area.size.height - page_.bottomMargin}, this);
    webView_->setDelegate(this);
    return true;
}

void BaseLayerWebView::showOrHidePage(bool incoming, bool animated) {
    if (!incoming) return webView_->hide(true);
    setTitleBar(page_.title, page_.hasBackButton);
    // A page that was opened over this one has taken the page events with it.
    WebView::setWebView(webView_);
    webView_->show(animated);
}

void BaseLayerWebView::didFinishLoadURLWithAppFunction(WebView*, const Params& params) {
    if (!params.empty()) handleAppFunction(params);
}

void BaseLayerWebView::handleAppFunction(const Params&) {
    webView_->handleURL(page_.url);
}
