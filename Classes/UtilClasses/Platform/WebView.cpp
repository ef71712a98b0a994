#include "UtilClasses/Platform/WebView.h"

#include "UtilClasses/Display.h"
#include "UtilClasses/Platform/AndroidAdaptor.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/scene/Director.h"
#include "platform/Url.h"

namespace {

// Weak, so that being current does not keep a view alive.
WeakPtr<WebView> currentView;

}  // namespace

WebView* WebView::create(const std::string& url, const Rect& rect) {
    auto* view = engine::makeWith<WebView>(&WebView::init, url, rect);
    setWebView(view);
    return view;
}

WebView::WebView() {
    ++webviewObjectCounter;
}

WebView::~WebView() {
    // Goes past `hide`, so the delegate is not told when a handle simply ends.
    removeNativeView(false);
    --webviewObjectCounter;
}

bool WebView::init(const std::string& url, const Rect& rect) {
    constexpr Size kDesign = Display::kDesignSize;
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    url_ = url;
    rect_ = rect;
    // Only a screen wider in proportion than the design has side bands. If the visible area is 100
    // points wider, the page moves 50 points to the right.
    if (visible.width / visible.height > kDesign.width / kDesign.height) {
        rect_.origin.x += (visible.width - kDesign.width) / 2;
    }
    return true;
}

void WebView::setWebView(WebView* view) {
    currentView = view;
}

WebView* WebView::getWebView() {
    return currentView;
}

void WebView::show(bool animated) {
    // Takes away this handle's earlier page while `tag_` still names it; the new tag below would
    // leave that page out of reach.
    removeNativeView(false);
    // A screen that returns from under another page's screen must hear its own page again.
    setWebView(this);
    isShow_ = true;
    pageUrl_ = url_;
    tag_ = AndroidAdaptor::nextViewId();
    platform::Host::current().webViews().show(tag_, url_, AndroidAdaptor::adaptSize(rect_), animated);
}

void WebView::hide(bool animated) {
    removeNativeView(animated);
    // The delegate is told even when no page was shown.
    if (delegate_) delegate_->didHideWebView();
}

void WebView::removeNativeView(bool animated) {
    if (std::exchange(isShow_, false)) platform::Host::current().webViews().hide(tag_, animated);
}

bool WebView::shouldStartLoadURL(const std::string& url) {
    // The device does not wait for the answer, so any web address may be the page from now on.
    if (platform::url::parse(url).isWeb()) pageUrl_ = url;
    // `handleURL` is virtual, so a subclass can claim further addresses here.
    return !handleURL(url);
}

void WebView::didFinishLoad() {
    if (delegate_) delegate_->webViewDidFinishLoad();
}

void WebView::didFailLoadWithError() {
    LOG("=============== WebView::didFailLoadWithError()");
}

bool WebView::handleURL(const std::string& url) {
    if (!url.starts_with("application://")) return false;
    const Params params = getParams(url);
    // A link without parameters still counts as handled, but the delegate does not hear of it.
    if (!params.empty() && delegate_) delegate_->didFinishLoadURLWithAppFunction(this, params);
    return true;
}

void WebView::playBgm(int soundId) {
    SoundManager::getInstance()->playBgm(soundId);
}

void WebView::playEffect(int soundId) {
    SoundManager::getInstance()->playEffect(soundId);
}

WebView::Params WebView::getParams(const std::string& url) {
    Params params;
    const auto pieces = split(url, "?");
    if (pieces.size() < 2) return params;
    for (const auto& item : split(pieces[1], "&")) params.push_back(split(item, "="));
    return params;
}

std::vector<std::string> WebView::split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // `delimiter` must not be empty, or `start` would never advance. Splitting "a==b" at "=" gives
    // "a", "" and "b".
    for (std::size_t end; (end = text.find(delimiter, start)) != std::string::npos; start = end + delimiter.size()) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}
