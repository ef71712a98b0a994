#include "Layers/Web/BaseWebView.h"

#include "Layers/Web/ApplicationFunctionHandler.h"
#include "UtilClasses/Print.h"
#include "platform/Url.h"

BaseWebView* BaseWebView::create(const std::string& url, const Rect& rect) {
    auto* view = engine::makeWith<BaseWebView>(&WebView::init, url, rect);
    setWebView(view);
    return view;
}

bool BaseWebView::handleURL(const std::string& url) {
    LOG("URL: %s", platform::url::forLog(url).c_str());
    // The page lies over the game, so it has to go before the transition can be seen.
    if (ApplicationFunctionHandler::leavesScreen(url)) hide(true);
    return ApplicationFunctionHandler::handleURL(url);
}
