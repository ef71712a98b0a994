/*
 * Fits a web view into the content area of a popup template and shows it during initialisation, so
 * the template has to be built first.
 */
#include "Layers/Web/PopupWebHelp.h"

#include "BaseClasses/Arrangement.h"
#include "Layers/Web/BaseWebView.h"
#include "layouts/pages/pages.h"

namespace {

using Help = layout::pages::Help;
using Page = layout::pages::HelpPage;

}  // namespace

void PopupWebHelp::showPage(const std::string& title, const std::string& url) {
    if (auto* popup = create(title, url)) popup->show();
}

bool PopupWebHelp::initWithPage(const std::string& title, const std::string& url) {
    if (!initTemplateFor<Help>(title)) return false;
    webView_ =
        BaseWebView::create(url, spotRect(Page::kPath, Page::kPage, getContentLayer()->getWorldBoundingBox()), this);
    webView_->show(true);
    return true;
}

void PopupWebHelp::onExit() {
    // The view is null if initialisation failed early or an earlier exit has already released it.
    if (webView_) webView_->hide(false);
    webView_.reset();
    Popup::onExit();
}
