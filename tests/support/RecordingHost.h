/*
 * Plays the whole device in one object: the host's accessors for dialogs, text fields, web views,
 * video and analytics all return this same object. Calls from the game go through those private
 * overrides into the public members, where a test reads them. The settings among the public
 * members go the other way and decide what the game is told. Only `press` calls back into the
 * game, through the host's listener.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/Host.h"

namespace test {

/// A device that only writes down what it is asked. It is the installed host for as long as it lives.
/// Answer its dialog with `SystemDialog::onDialogButton`, or with `press` once `HostEntries` is installed.
class RecordingHost final : public platform::Host,
                            private platform::Dialogs,
                            private platform::TextFields,
                            private platform::WebViews,
                            private platform::Video,
                            private platform::Analytics {
public:
    struct Dialog {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };
    // A text field as the game left it, with `text` standing for what the player has typed; a test
    // may change it directly.
    struct OpenField {
        platform::TextFields::Field field;
        std::string text;
        bool isHidden = false;
    };
    struct Page {
        std::string url;
        platform::ViewFrame frame;
    };

    RecordingHost() { install(this); }
    // Leaves no host installed, so the game must not ask for one after this.
    ~RecordingHost() override { install(nullptr); }

    /// Closes the dialog and reports the button with that index.
    void press(int button) {
        // Closed before the report, so that a dialog which the listener opens in answer is not
        // wiped. The index is not checked against the dialog's buttons.
        dialog.reset();
        listener()->onDialogButton(button);
    }

    // Holds one dialog at most: a new one replaces the one before.
    std::optional<Dialog> dialog;
    std::map<platform::ViewId, OpenField> fields;
    bool areFieldsHidden = false;
    std::map<platform::ViewId, Page> pages;
    std::vector<std::string> movies;
    /// "category/action/label/value" and "category/name/label/milliseconds".
    std::vector<std::string> events;
    /// Whatever was handed to the browser, the mail composer or another app.
    std::vector<std::string> openedLinks;
    std::string clipboard;

    std::string appVersion = "1.0.0";
    std::string deviceId = "test-device";
    // The one package that `isAppInstalled` says yes to.
    std::string installedPackage;
    // Only the answer of `openURL` depends on this; the link is noted either way.
    bool canOpenLinks = true;
    bool canPlayMovies = true;

private:
    using Text = const std::string&;
    using ViewId = platform::ViewId;

    Dialogs& dialogs() override { return *this; }
    TextFields& textFields() override { return *this; }
    WebViews& webViews() override { return *this; }
    Video& video() override { return *this; }
    Analytics& analytics() override { return *this; }

    std::string getUUID() override { return deviceId; }
    std::string getAppVersion() override { return appVersion; }
    std::string getDeviceName() override { return "Recorder"; }
    int getOSVersion() override { return 9; }
    bool isAppInstalled(Text packageName) override { return packageName == installedPackage; }
    /// Takes everything beyond ASCII for full-width.
    int getLength(Text text) override {
        int length = 0;
        // Counts UTF-8 bytes: ASCII adds 1, the lead byte of a longer character 2, and the bytes
        // that follow it nothing. So "aあ" is 1 + 2 + 0 + 0 = 3.
        for (const unsigned char byte : text) length += byte < 0x80 ? 1 : byte >= 0xC0 ? 2 : 0;
        return length;
    }

    void copyToClipboard(Text text) override { clipboard = text; }
    void openSystemBrowser(Text url) override { openedLinks.push_back(url); }
    void sendMail(Text link) override { openedLinks.push_back(link); }
    bool openURL(Text url, Text) override {
        openedLinks.push_back(url);
        return canOpenLinks;
    }

    void showDialog(Text title, Text message) override { dialog = {title, message, {"OK"}}; }
    void showRetryDialog(Text title, Text message, Text label) override { dialog = {title, message, {label}}; }
    // Cancel is button 0 and retry is button 1, so `press(1)` retries.
    void showRetryAndCancelDialog(Text title, Text message, Text cancel, Text retry) override {
        dialog = {title, message, {cancel, retry}};
    }

    // The field starts with its placeholder as its text. Showing an id again starts it over, with
    // the earlier text lost and the field not hidden.
    void show(ViewId id, const Field& field) override { fields[id] = {field, field.placeholder}; }
    void remove(ViewId id) override { fields.erase(id); }
    // Looks before it indexes, since `[]` on the map would add a field that was never shown.
    // `setText` and `setHidden` pass over an unknown id for the same reason.
    std::string getText(ViewId id) override { return fields.contains(id) ? fields[id].text : ""; }
    void setText(ViewId id, Text text) override {
        if (fields.contains(id)) fields[id].text = text;
    }
    void setHidden(ViewId id, bool hidden) override {
        if (fields.contains(id)) fields[id].isHidden = hidden;
    }
    // Kept apart from each field's own `isHidden`, which stays as it was.
    void hideAll(bool hidden) override { areFieldsHidden = hidden; }

    void show(ViewId id, Text url, const platform::ViewFrame& frame, bool) override { pages[id] = {url, frame}; }
    void hide(ViewId id, bool) override { pages.erase(id); }

    bool play(Text path) override {
        // Noted even when `canPlayMovies` makes the answer false.
        movies.push_back(path);
        return canPlayMovies;
    }

    void sendGoogleAnalytics(Text category, Text action, Text label, int value) override {
        events.push_back(category + "/" + action + "/" + label + "/" + std::to_string(value));
    }
    // The milliseconds come second here but last in the event: category "load", 250, name "top"
    // and label "a" give "load/top/a/250".
    void sendIntervalGoogleAnalytics(Text category, int milliseconds, Text name, Text label) override {
        sendGoogleAnalytics(category, name, label, milliseconds);
    }
};

}  // namespace test
