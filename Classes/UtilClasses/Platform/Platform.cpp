/*
 * Asks the host whether an app is installed; the two short names must match exactly, and other
 * text passes unchanged as a package name.
 */
#include "UtilClasses/Platform/Platform.h"

#include "platform/Host.h"

bool Platform::isAppInstalled(const std::string& appName) {
    auto& host = platform::Host::current();
    if (appName == "LINE") return host.isAppInstalled("jp.naver.line.android");
    if (appName == "Twitter") return host.isAppInstalled("com.twitter.android");
    return host.isAppInstalled(appName);
}
