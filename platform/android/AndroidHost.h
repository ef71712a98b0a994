/*
 * Declares the Android phone as the game sees it: parts such as dialogs and text fields, facts
 * about the device, and single actions such as opening a link. JNI_OnLoad holds one static
 * instance and installs it through Host::install.
 */
#pragma once

#include "platform/Host.h"

namespace platform {

/// The app's Java part as the game's device. It is installed when Java loads the native library.
class AndroidHost final : public Host {
public:
    // Handed out by reference, so the object behind it has to outlive the caller's use of it.
    Dialogs& dialogs() override;
    TextFields& textFields() override;
    WebViews& webViews() override;
    Video& video() override;
    Analytics& analytics() override;

    std::string getUUID() override;
    std::string getAppVersion() override;
    std::string getDeviceName() override;
    int getOSVersion() override;
    std::string getCachePath() override;
    int getLength(const std::string& text) override;
    bool isAppInstalled(const std::string& packageName) override;

    void copyToClipboard(const std::string& text) override;
    void openSystemBrowser(const std::string& url) override;
    void sendMail(const std::string& link) override;
    bool openURL(const std::string& url, const std::string& failureText) override;
    void showAppListView() override;
    void showPushAgreementDialog() override;
    void vibrate(std::int64_t milliseconds) override;
};

}  // namespace platform
