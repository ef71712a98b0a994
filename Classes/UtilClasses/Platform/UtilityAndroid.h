#pragma once

#include <string>

/// Facts about the device and the app, and the hand-overs to the clipboard, the browser and the mail composer.
class UtilityAndroid {
public:
    static std::string getUUID();
    static std::string getAppVersion();
    static std::string getDeviceName();
    static int getOSVersion();
    /// Ends in "/".
    static std::string getCachePath();
    /// A half-width character counts 1, any other 2.
    static int getStringLength(const std::string& text);

    static void copyToClipboard(const std::string& text);
    static void openURLWithBrowser(const std::string& url);
    static void sendMail(const std::string& text);
    static void showAppListView();
};
