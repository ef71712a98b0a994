#pragma once

#include <string>

/// Reports usage to the analytics service. Main thread only.
class AdSDKSender {
public:
    static void sendGoogleAnalytics(const std::string& category, const std::string& action, const std::string& label,
                                    int value);
    /// `interval` is in milliseconds; the -1 of a stopwatch that never started is reported as an error instead.
    static void sendIntervalGoogleAnalytics(const std::string& category, int interval, const std::string& name,
                                            const std::string& label);
    static void sendAdFinishTutorial();
};
