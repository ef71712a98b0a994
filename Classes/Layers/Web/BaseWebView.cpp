#include "Layers/Web/BaseWebView.h"

#include "Layers/Web/ApplicationFunctionHandler.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "platform/Url.h"

BaseWebView* BaseWebView::create(const std::string& url, const Rect& rect, engine::Node* host) {
    auto* view = engine::makeWith<BaseWebView>(&WebView::init, url, rect);
    if (view) view->host_ = host;
    setWebView(view);
    return view;
}

bool BaseWebView::handleURL(const std::string& url) {
    LOG("URL: %s", platform::url::forLog(url).c_str());
    // The page lies over the game, so it has to go before the transition can be seen.
    // The scene that it lies over, taken before it goes.
    Navigator* scene = Navigator::of(host_);
    if (ApplicationFunctionHandler::leavesScreen(url, scene)) hide(true);
    return ApplicationFunctionHandler::handleURL(url, scene);
}
