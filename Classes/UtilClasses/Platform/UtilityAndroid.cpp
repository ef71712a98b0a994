/*
 * Forwards each call to the device behind `Host::current()`, which is asked anew every time, so no
 * answer is kept here. Only the cache path is altered on its way back.
 */
#include "UtilClasses/Platform/UtilityAndroid.h"

#include "engine/base/FileUtils.h"
#include "platform/Host.h"

using platform::Host;

std::string UtilityAndroid::getUUID() {
    return Host::current().getUUID();
}

std::string UtilityAndroid::getAppVersion() {
    return Host::current().getAppVersion();
}

std::string UtilityAndroid::getDeviceName() {
    return Host::current().getDeviceName();
}

int UtilityAndroid::getOSVersion() {
    return Host::current().getOSVersion();
}

std::string UtilityAndroid::getCachePath() {
    // A device that names no cache folder must not have files written at the root of the file system.
    const std::string path = Host::current().getCachePath();
    // The slash is added here, so the host's path is expected without one: "/data/cache" becomes
    // "/data/cache/".
    return path.empty() ? engine::FileUtils::getCachePath() : path + "/";
}

int UtilityAndroid::getStringLength(const std::string& text) {
    return Host::current().getLength(text);
}

void UtilityAndroid::copyToClipboard(const std::string& text) {
    Host::current().copyToClipboard(text);
}

void UtilityAndroid::openURLWithBrowser(const std::string& url) {
    Host::current().openSystemBrowser(url);
}

void UtilityAndroid::sendMail(const std::string& text) {
    Host::current().sendMail(text);
}

void UtilityAndroid::showAppListView() {
    Host::current().showAppListView();
}
