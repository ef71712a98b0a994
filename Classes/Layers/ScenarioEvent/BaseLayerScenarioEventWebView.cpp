/*
 * Shows one page of the game's web site as a screen of an event. A page struct at the end turns
 * the event id and the opening arguments into a fragment, and initWithFragment joins it to the
 * site's root and lays a web view over the layout's page area. The transition callbacks then show
 * or hide that view. A link that calls an app function arrives in didFinishLoadURLWithAppFunction
 * and goes on to handleAppFunction.
 */
#include "Layers/ScenarioEvent/BaseLayerScenarioEventWebView.h"

#include <cstdio>

#include "BaseClasses/Arrangement.h"
#include "Layers/Web/BaseWebView.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "layouts/event/event.h"

namespace {

using Places = layout::scenario_event::WebPage;
/// The event's pages, below the web site's root.
constexpr char kEventPages[] = "/event/";

// The values go through C varargs, so each must match its specifier: an int for %d, a C string for
// %s. The result is cut to 255 characters.
template <class... Values>
std::string withEvent(const char* format, Values... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

BaseLayerScenarioEventWebView::~BaseLayerScenarioEventWebView() = default;

std::string BaseLayerScenarioEventWebView::pageAddress(const std::string& fragment) {
    return ServerAddresses::webSite() + kEventPages + fragment;
}

bool BaseLayerScenarioEventWebView::initWithFragment(const std::string& fragment, VariantMap arguments,
                                                     Navigator* scene) {
    // The base must succeed first, since it takes the arguments over and a screen without its
    // event has no page to show.
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    pageURL = pageAddress(fragment);
    setCommonLayerConfig(kCommonFrame);
    webView = BaseWebView::create(pageURL, spotRect(Places::kPath, Places::kPage, getContentRect()), this);
    if (!webView) return false;
    webView->setDelegate(this);
    return true;
}

void BaseLayerScenarioEventWebView::onPushTitleBarBackButton(Ref*) {
    popLayer(true, TransitionAnimationType::CrossCover);
}

// Both ends of a transition come here. On arrival the view is registered as the current one before
// it is shown, while on leaving it hides with true whatever `animated` says.
void BaseLayerScenarioEventWebView::showOrHidePage(bool incoming, bool animated) {
    if (!incoming) return webView->hide(true);
    WebView::setWebView(webView);
    webView->show(animated);
}

void BaseLayerScenarioEventWebView::transitionLayerAnimationWillStart(bool incoming) {
    showOrHidePage(incoming, true);
}

void BaseLayerScenarioEventWebView::didFinishTransitionLayer(bool incoming) {
    showOrHidePage(incoming, false);
}

void BaseLayerScenarioEventWebView::didFinishLoadURLWithAppFunction(WebView*, const Params& params) {
    if (!params.empty()) handleAppFunction(params);
}

// The default answer to an app function returns to the page the screen was opened with; a subclass
// overrides this to act on the parameters.
void BaseLayerScenarioEventWebView::handleAppFunction(const Params&) {
    webView->handleURL(pageURL);
}

std::string RankingPage::fragment(int eventId, const VariantMap&) {
    return withEvent(ScenarioEventCommonModelManager::isAvailableScenarioEvent(eventId)
                         ? "#event/%d/rankingList"
                         : "#event/%d/rankingListPeriodOutside",
                     eventId);
}

std::string FriendPage::fragment(int eventId, const VariantMap&) {
    return withEvent("#event/%d/friend", eventId);
}

// The index picks the list only while the event is available: event 7 with index 2 gives
// "#event/7/rewardList/2", and later "#event/7/rewardListPeriodOutside".
std::string ItemListPage::fragment(int eventId, const VariantMap& arguments) {
    if (!ScenarioEventCommonModelManager::isAvailableScenarioEvent(eventId)) {
        return withEvent("#event/%d/rewardListPeriodOutside", eventId);
    }
    return withEvent("#event/%d/rewardList/%d", eventId, getInt(arguments, "item_list_page_view_index"));
}

std::string StatusPage::fragment(int eventId, const VariantMap&) {
    return withEvent("#event/%d/friendStatus/%s", eventId,
                     ModelManager::getInstance()->getUserModel()->getFriendSearchCode().c_str());
}

std::string HelpPage::fragment(int eventId, const VariantMap&) {
    return withEvent("#event/%d/help", eventId);
}
