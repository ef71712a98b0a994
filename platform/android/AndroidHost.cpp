/*
 * Carries the engine's requests to the device over JNI. The engine asks the host for a facility
 * and gets one shared object; its methods, like the host's own queries, look up a Java method by
 * name and signature through `activity` or `utility` and call it at once. The facility classes
 * hold no fields, so text fields and pages are told apart by the id sent along. Answers come back
 * from the call itself or later through `HostListener`.
 */
#include "platform/android/AndroidHost.h"

#include "platform/android/Jni.h"

namespace platform {
namespace {

using jni::activity;
using jni::utility;

// A JNI signature lists the parameter types in brackets and the return type after them. It must
// match the Java declaration to the letter, and a mismatch shows only at run time, when the lookup
// finds no method.
constexpr char kGivesText[] = "()Ljava/lang/String;";
constexpr char kTakesText[] = "(Ljava/lang/String;)V";
constexpr char kTakesTwoTexts[] = "(Ljava/lang/String;Ljava/lang/String;)V";

// The overrides here and in the classes below are private, so callers reach them only through the
// base interface that the host hands out.
class UtilityAndroidDialog final : public Dialogs {
    void showDialog(const std::string& title, const std::string& message) override {
        utility("showDialog", kTakesTwoTexts).call(title, message);
    }
    void showRetryDialog(const std::string& title, const std::string& message, const std::string& label) override {
        utility("showRetryDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
            .call(title, message, label);
    }
    void showRetryAndCancelDialog(const std::string& title, const std::string& message, const std::string& cancelLabel,
                                  const std::string& retryLabel) override {
        // The cancel label goes before the retry label. All four arguments are strings, so a swap
        // would still fit the signature and go unnoticed.
        utility("showRetryAndCancelDialog",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
            .call(title, message, cancelLabel, retryLabel);
    }
};

class TextInputAndroidManager final : public TextFields {
    void show(ViewId id, const Field& field) override {
        const ViewFrame& frame = field.frame;
        // After the text and the id come seven ints (font size, width, height, x, y, colour,
        // alignment), the multiline flag and the frame's two sizes, in the order of the signature.
        // The colour keeps its bits when it turns signed: 0xFF000000 arrives as -16777216. The
        // alignment travels as its enum number, 0 to 2, so renumbering the enum changes what Java
        // receives.
        activity("openEditText", "(Ljava/lang/String;JIIIIIIIZII)V")
            .call(field.placeholder, jlong{id}, field.fontSize, frame.width, frame.height, frame.x, frame.y,
                  static_cast<jint>(field.argb), static_cast<jint>(field.alignment), field.isMultiline,
                  frame.frameWidth, frame.frameHeight);
    }
    // `ViewId` has 32 bits while J stands for a 64-bit Java long, hence the widening to `jlong`
    // wherever an id is passed.
    void remove(ViewId id) override { activity("removeEditText", "(J)V").call(jlong{id}); }
    std::string getText(ViewId id) override {
        return activity("getEditText", "(J)Ljava/lang/String;").callForText(jlong{id});
    }
    void setText(ViewId id, const std::string& text) override {
        activity("setEditText", "(JLjava/lang/String;)V").call(jlong{id}, text);
    }
    void setHidden(ViewId id, bool hidden) override { activity("setTextInputHidden", "(JZ)V").call(jlong{id}, hidden); }
    void setFontColor(ViewId id, std::uint32_t argb) override {
        activity("setFontColor", "(JI)V").call(jlong{id}, static_cast<jint>(argb));
    }
    void setWrapEnabled(ViewId id, bool enabled) override {
        activity("setWrapEnabled", "(JZ)V").call(jlong{id}, enabled);
    }
    void setTextInputIsEnable(ViewId id, bool enabled) override {
        activity("setTextInputIsEnable", "(JZ)V").call(jlong{id}, enabled);
    }
    void hideAll(bool hidden) override { activity("hideAllEditText", "(Z)V").call(hidden); }
};

class WebViewAndroidManager final : public WebViews {
    void show(ViewId id, const std::string& url, const ViewFrame& frame, bool animated) override {
        // Unlike in `openEditText`, the id follows the six frame numbers and stands just before
        // the flag.
        activity("openWebview", "(Ljava/lang/String;IIIIIIJZ)V")
            .call(url, frame.width, frame.height, frame.x, frame.y, frame.frameWidth, frame.frameHeight, jlong{id},
                  animated);
    }
    void hide(ViewId id, bool animated) override { activity("removeWebView", "(JZ)V").call(jlong{id}, animated); }
};

class VideoPlayerAndroid final : public Video {
    // The signature ends in V, so Java returns nothing and the answer is that of `call` itself.
    // `prepare` keeps the empty base version.
    bool play(const std::string& path) override { return activity("startVideoPlayerActivity", kTakesText).call(path); }
};

class AdSDKSenderAndroid final : public Analytics {
    void sendGoogleAnalytics(const std::string& category, const std::string& action, const std::string& label,
                             int value) override {
        activity("sendGoogleAnalytics", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")
            .call(category, action, label, value);
    }
    void sendIntervalGoogleAnalytics(const std::string& category, int milliseconds, const std::string& name,
                                     const std::string& label) override {
        activity("sendIntervalGoogleAnalytics", "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V")
            .call(category, milliseconds, name, label);
    }
    void sendFinishTutorial() override { activity("sendFinishTutorial", "()V").call(); }
};

template <class Facility>
Facility& singleton() {
    // Each facility type gets its own instance, built on first use and kept until the program
    // ends, so callers may hold on to the reference.
    static Facility facility;
    return facility;
}

}  // namespace

Dialogs& AndroidHost::dialogs() {
    return singleton<UtilityAndroidDialog>();
}

TextFields& AndroidHost::textFields() {
    return singleton<TextInputAndroidManager>();
}

WebViews& AndroidHost::webViews() {
    return singleton<WebViewAndroidManager>();
}

Video& AndroidHost::video() {
    return singleton<VideoPlayerAndroid>();
}

Analytics& AndroidHost::analytics() {
    return singleton<AdSDKSenderAndroid>();
}

std::string AndroidHost::getUUID() {
    return utility("getUUID", kGivesText).callForText();
}

std::string AndroidHost::getAppVersion() {
    return utility("getAppVersion", kGivesText).callForText();
}

std::string AndroidHost::getDeviceName() {
    return utility("getDeviceName", kGivesText).callForText();
}

int AndroidHost::getOSVersion() {
    return utility("getOSVersion", "()I").callFor<int>();
}

std::string AndroidHost::getCachePath() {
    return utility("getCachePath", kGivesText).callForText();
}

int AndroidHost::getLength(const std::string& text) {
    return utility("getLength", "(Ljava/lang/String;)I").callFor<int>(text);
}

bool AndroidHost::isAppInstalled(const std::string& packageName) {
    // The Java method has a different name, so a search for `isAppInstalled` does not lead to it.
    return utility("appInstalledOrNot", "(Ljava/lang/String;)Z").callFor<bool>(packageName);
}

void AndroidHost::copyToClipboard(const std::string& text) {
    utility("copyToClipboard", kTakesText).call(text);
}

void AndroidHost::openSystemBrowser(const std::string& url) {
    utility("openSystemBrowser", kTakesText).call(url);
}

void AndroidHost::sendMail(const std::string& link) {
    utility("sendMail", kTakesText).call(link);
}

bool AndroidHost::openURL(const std::string& url, const std::string& failureText) {
    // Another V signature: the flag comes from `call`, not from Java, so it does not tell whether
    // an app took the link.
    return utility("openURL", kTakesTwoTexts).call(url, failureText);
}

void AndroidHost::showAppListView() {
    utility("showAppListView", "()V").call();
}

void AndroidHost::showPushAgreementDialog() {
    // This goes through `activity`, whereas the host's other direct calls use `utility`.
    activity("showPushAgreementDialog", "()V").call();
}

void AndroidHost::vibrate(std::int64_t milliseconds) {
    utility("vibrate", "(J)V").call(jlong{milliseconds});
}

}  // namespace platform
