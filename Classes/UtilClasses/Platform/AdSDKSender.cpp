/*
 * Passes usage reports to the current host's analytics, and filters out intervals that were never
 * measured.
 */
#include "UtilClasses/Platform/AdSDKSender.h"

#include "platform/Host.h"

namespace {
constexpr int kNotMeasured = -1;
}

void AdSDKSender::sendGoogleAnalytics(const std::string& category, const std::string& action, const std::string& label,
                                      int value) {
    platform::Host::current().analytics().sendGoogleAnalytics(category, action, label, value);
}

void AdSDKSender::sendIntervalGoogleAnalytics(const std::string& category, int interval, const std::string& name,
                                              const std::string& label) {
    if (interval == kNotMeasured) {
        // This event replaces the report, so the caller's category, name and label are not sent.
        // An interval of 0 counts as measured and goes through.
        sendGoogleAnalytics("System", "Error", "CouldNotGetGAIntervalTime", 1);
    } else {
        platform::Host::current().analytics().sendIntervalGoogleAnalytics(category, interval, name, label);
    }
}

void AdSDKSender::sendAdFinishTutorial() {
    platform::Host::current().analytics().sendFinishTutorial();
}
