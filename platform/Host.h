#pragma once

#include <cstdint>
#include <string>

/// The game's one door to the device. Everything here happens on the engine's main thread.
///
/// The base classes describe a device that offers nothing: requests are dropped and answers are empty. That is the
/// host until a real one is installed, and what a real one falls back to for a facility that it lacks.
namespace platform {

/// Where a native view goes, in pixels from the bottom left of a frame of the given size.
struct ViewFrame {
    int width = 0, height = 0, x = 0, y = 0;
    int frameWidth = 0, frameHeight = 0;

    bool operator==(const ViewFrame&) const = default;
};

/// The key of a text field or a web view, chosen by the game.
using ViewId = std::int32_t;

/// What the device calls in the game.
class HostListener {
public:
    virtual ~HostListener() = default;

    /// Follows every `Host::showPushAgreementDialog`, whatever the player answered.
    virtual void startGameMain() = 0;
    virtual void hideLoadingLayer() = 0;
    /// `button` is one of `Dialogs::Button`.
    virtual void onDialogButton(int button) = 0;
    /// `result` is `Video::kSuccess` for a movie that was played to its end.
    virtual void videoFinished(const std::string& result) = 0;

    /// The page is about to follow a link. May be called from any thread.
    virtual void shouldStartLoadURL(const std::string& url) = 0;
    virtual void didFinishLoad() = 0;
    virtual void didFailLoadWithError() = 0;

    // Services for a page's scripts.
    virtual void playBgm(int soundId) = 0;
    virtual void playEffect(int soundId) = 0;
    virtual std::string createKey(int length) = 0;
    virtual std::string encodeId(const std::string& id, const std::string& iv) = 0;
    virtual std::string getWebTivolUrl() = 0;
};

/// Modal alerts. The pressed button is reported later, through `HostListener::onDialogButton`.
class Dialogs {
public:
    /// The only button of a dialog reports `kNegative`.
    enum Button { kNegative = 0, kPositive = 1 };

    virtual ~Dialogs() = default;
    virtual void showDialog(const std::string& /*title*/, const std::string& /*message*/) {}
    virtual void showRetryDialog(const std::string& /*title*/, const std::string& /*message*/,
                                 const std::string& /*label*/) {}
    virtual void showRetryAndCancelDialog(const std::string& /*title*/, const std::string& /*message*/,
                                          const std::string& /*cancelLabel*/, const std::string& /*retryLabel*/) {}
    /// Makes ready, showing nothing, the dialog that `showRetryAndCancelDialog` would show with these texts, or
    /// `showRetryDialog` without a cancel label, so that it shows at once when a request fails.
    virtual void prepareRetryDialog(const std::string& /*title*/, const std::string& /*message*/,
                                    const std::string& /*cancelLabel*/, const std::string& /*retryLabel*/) {}
};

/// Edit fields laid over the game.
class TextFields {
public:
    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    struct Field {
        /// The field opens holding this as its text.
        std::string placeholder;
        ViewFrame frame;
        /// In the device's own points, of which a phone is about 360 wide.
        int fontSize = 0;
        std::uint32_t argb = 0;
        Alignment alignment = Alignment::Left;
        bool isMultiline = false;
    };

    virtual ~TextFields() = default;
    virtual void show(ViewId, const Field&) {}
    virtual void remove(ViewId) {}
    virtual std::string getText(ViewId) { return {}; }
    virtual void setText(ViewId, const std::string& /*text*/) {}
    virtual void setHidden(ViewId, bool /*hidden*/) {}
    virtual void setFontColor(ViewId, std::uint32_t /*argb*/) {}
    virtual void setWrapEnabled(ViewId, bool /*enabled*/) {}
    virtual void setTextInputIsEnable(ViewId, bool /*enabled*/) {}
    virtual void hideAll(bool /*hidden*/) {}
};

/// Web pages laid over the game. Their events go to the `HostListener`.
class WebViews {
public:
    virtual ~WebViews() = default;
    virtual void show(ViewId, const std::string& /*url*/, const ViewFrame&, bool /*animated*/) {}
    virtual void hide(ViewId, bool /*animated*/) {}
};

/// Full-screen movies.
class Video {
public:
    static constexpr char kSuccess[] = "success";

    virtual ~Video() = default;
    /// Readies the player off the main thread, so that a `play` soon after starts at once.
    virtual void prepare() {}
    /// When this answers true, `HostListener::videoFinished` follows later.
    virtual bool play(const std::string& /*path*/) { return false; }
};

/// Usage reports; nothing comes back.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void sendGoogleAnalytics(const std::string& /*category*/, const std::string& /*action*/,
                                     const std::string& /*label*/, int /*value*/) {}
    virtual void sendIntervalGoogleAnalytics(const std::string& /*category*/, int /*milliseconds*/,
                                             const std::string& /*name*/, const std::string& /*label*/) {}
    virtual void sendFinishTutorial() {}
};

/// The device: its facts, its hand-overs to other apps, and the facilities above.
class Host {
public:
    virtual ~Host() = default;

    static Host& current() {
        static Host bare;
        return installed_ ? *installed_ : bare;
    }
    /// Neither is owned; null takes it out again.
    static void install(Host* host) { installed_ = host; }
    static void setListener(HostListener* listener) { listener_ = listener; }
    /// Null until the game has started listening.
    static HostListener* listener() { return listener_; }

    virtual Dialogs& dialogs() { return absent<Dialogs>(); }
    virtual TextFields& textFields() { return absent<TextFields>(); }
    virtual WebViews& webViews() { return absent<WebViews>(); }
    virtual Video& video() { return absent<Video>(); }
    virtual Analytics& analytics() { return absent<Analytics>(); }

    /// Identifies the install, and with it the account: never log it.
    virtual std::string getUUID() { return {}; }
    virtual std::string getAppVersion() { return {}; }
    virtual std::string getDeviceName() { return {}; }
    virtual int getOSVersion() { return 0; }
    /// Without a closing slash.
    virtual std::string getCachePath() { return {}; }
    /// A half-width character counts 1, any other 2.
    virtual int getLength(const std::string& /*text*/) { return 0; }
    virtual bool isAppInstalled(const std::string& /*packageName*/) { return false; }

    virtual void copyToClipboard(const std::string& /*text*/) {}
    virtual void openSystemBrowser(const std::string& /*url*/) {}
    /// `link` is a whole "application://?func=mailto&..." link.
    virtual void sendMail(const std::string& /*link*/) {}
    /// Hands a link to whichever app takes it; `failureText` may be shown when none does. False without an opener.
    virtual bool openURL(const std::string& /*url*/, const std::string& /*failureText*/) { return false; }
    virtual void showAppListView() {}
    virtual void showPushAgreementDialog() {}
    virtual void vibrate(std::int64_t /*milliseconds*/) {}

private:
    template <class Facility>
    static Facility& absent() {
        static Facility facility;
        return facility;
    }

    static inline Host* installed_ = nullptr;
    static inline HostListener* listener_ = nullptr;
};

}  // namespace platform
