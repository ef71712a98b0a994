/*
 * Routes the device's calls into the game through one static listener. Screen changes go to the
 * functions of the installed `Shell`, dialog and video results to their own classes, and page
 * events to whichever `WebView` is current. Page loads and sounds are posted to the main thread
 * first, while the other calls run at once on the thread that makes them. The remaining entries
 * return a value to the caller.
 */
#include "UtilClasses/Platform/HostEntries.h"

#include "BuildSettings.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Platform/VideoPlayer.h"
#include "UtilClasses/Platform/WebView.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "platform/Url.h"

namespace {

/// The view that page events are for, held so that it outlives a handler that drops it.
RefPtr<WebView> currentView() {
    return WebView::getWebView();
}

}  // namespace

void HostEntries::install(Shell shell) {
    static HostEntries entries;
    // Filled before the listener is set, so the first call from the device already finds the
    // functions. Installing again replaces them on the same object.
    entries.shell_ = std::move(shell);
    platform::Host::setListener(&entries);
}

void HostEntries::startGameMain() {
    // Either function may be left unset; calling an empty `std::function` would throw.
    if (shell_.startGameMain) shell_.startGameMain();
}

void HostEntries::hideLoadingLayer() {
    if (shell_.hideLoadingLayer) shell_.hideLoadingLayer();
}

void HostEntries::onDialogButton(int button) {
    SystemDialog::onDialogButton(button);
}

void HostEntries::videoFinished(const std::string& result) {
    VideoPlayer::videoFinished(result);
}

void HostEntries::shouldStartLoadURL(const std::string& url) {
    // `url` is captured by value because the task outlives this call. The view is looked up only
    // when the task runs, so a page closed in the meantime gets nothing.
    engine::Director::getInstance()->getScheduler()->post([url] {
        if (const auto view = currentView()) view->shouldStartLoadURL(url);
    });
}

void HostEntries::didFinishLoad() {
    if (const auto view = currentView()) view->didFinishLoad();
}

void HostEntries::didFailLoadWithError() {
    if (const auto view = currentView()) view->didFailLoadWithError();
}

void HostEntries::playBgm(int soundId) {
    // A page's scripts ask from the host's own thread, and sound belongs to the main one.
    engine::Director::getInstance()->getScheduler()->post([soundId] {
        if (const auto view = currentView()) view->playBgm(soundId);
    });
}

void HostEntries::playEffect(int soundId) {
    engine::Director::getInstance()->getScheduler()->post([soundId] {
        if (const auto view = currentView()) view->playEffect(soundId);
    });
}

std::string HostEntries::createKey(int length) {
    return CommonUtility::getRandomString(length);
}

std::string HostEntries::encodeId(const std::string& id, const std::string& iv) {
    const auto view = currentView();
    // Tested before the key is used: without a current view, or with one whose page is on another
    // host, nothing is encrypted.
    if (!view || !ServerAddresses::isOwnSite(view->getPageUrl())) return {};
    return CommonUtility::encryptToBase64ByAES(settings::kRequestKey, iv, id);
}

std::string HostEntries::getWebTivolUrl() {
    return platform::url::parse(ServerAddresses::webSite()).host;
}
