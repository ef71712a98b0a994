#include "Layers/Web/PopupWebHelp.h"

#include "Layers/Web/BaseWebView.h"

namespace {

/// The page fills all of it but a margin.
constexpr int kHeight = 930;

}  // namespace

void PopupWebHelp::showPage(const std::string& title, const std::string& url) {
    if (auto* popup = create(title, url)) popup->show();
}

bool PopupWebHelp::initWithPage(const std::string& title, const std::string& url) {
    if (!initByTemplate(kHeight, title)) return false;
    const Rect area = getContentLayer()->getWorldBoundingBox();
    webView_ =
        BaseWebView::create(url, {area.minX() - 10, area.minY() + 20, area.size.width + 20, area.size.height - 20});
    webView_->show(true);
    return true;
}

void PopupWebHelp::onExit() {
    if (webView_) webView_->hide(false);
    webView_.reset();
    Popup::onExit();
}
