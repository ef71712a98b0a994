#pragma once

#include "engine/base/Variant.h"
#include "platform/Host.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/DesktopTextFields.h"
#include "platform/desktop/DesktopVideo.h"
#include "platform/desktop/DesktopWebViews.h"

namespace platform {

/// A Linux desktop as the game's device. Its dialogs, fields, pages and movies are nodes in the director's overlay, so
/// they work headless too. While it exists it is the installed host, and the console has `answer` and `type`.
class DesktopHost final : public Host, private Analytics {
public:
    static constexpr char kDesktopOpener[] = "xdg-open";

    /// `opener` is the program that links are handed to. With none, as suits a headless run, they are only logged.
    explicit DesktopHost(std::string opener = {});
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// The "dialog" of the console's `state`: {"message", "buttons"}, or null.
    static engine::Variant describeDialog();

    Dialogs& dialogs() override { return dialogs_; }
    TextFields& textFields() override { return textFields_; }
    WebViews& webViews() override { return webViews_; }
    Video& video() override { return video_; }
    Analytics& analytics() override { return *this; }

    /// Made on first use and kept, with a copy, in the data folder, where a cache clear does not reach. Empty when both
    /// are damaged or a new one cannot be saved, since the game must not then pass for a new device.
    std::string getUUID() override;
    std::string getAppVersion() override;
    std::string getDeviceName() override { return "Linux desktop"; }
    /// The kernel's major version.
    int getOSVersion() override;
    std::string getCachePath() override;
    int getLength(const std::string& text) override;

    void copyToClipboard(const std::string& text) override;
    void openSystemBrowser(const std::string& url) override;
    /// Takes the link's "to", "subject" and "body".
    void sendMail(const std::string& link) override;
    /// Opens web and mail links only. The failure text shows also when the opener ends in failure, as it does where
    /// there is no browser.
    bool openURL(const std::string& url, const std::string& failureText) override;
    void showAppListView() override;
    /// A desktop has no push notifications to consent to, so the game starts at once.
    void showPushAgreementDialog() override;
    void vibrate(std::int64_t milliseconds) override;

private:
    void sendGoogleAnalytics(const std::string& category, const std::string& action, const std::string& label,
                             int value) override;
    void sendIntervalGoogleAnalytics(const std::string& category, int milliseconds, const std::string& name,
                                     const std::string& label) override;
    void sendFinishTutorial() override;

    engine::VariantMap type(const std::string& text) const;

    std::string opener_;
    DesktopDialogs dialogs_;
    DesktopTextFields textFields_;
    DesktopWebViews webViews_;
    DesktopVideo video_;
};

}  // namespace platform
