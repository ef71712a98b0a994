#pragma once

#include "BaseClasses/Popup.h"
#include "UtilClasses/TextRules.h"
#include "engine/text/TTFConfig.h"

class TextInput;

/// One page of the editing of something that other players read of the player (the name, the message board): an
/// input page with a text field, a confirm page that sends the text, and for the name a done page. Every page is a
/// popup of its own, and the page's delegate, the status page, hears each one close.
class ProfileTextPopup : public Popup, public PopupDelegate {
public:
    enum class Mode { Input = 1, Confirm = 2, Done = 3 };

    Mode getMode() const { return mode_; }
    /// The text being edited.
    const std::string& getText() const { return text_; }
    /// Lays the text field over an input page; its delegate calls this once the page has opened.
    void showTextInput();
    TextInput* getTextInput() const { return textInput_; }

    void popupRemoved(Popup* popup) override;

    /// What the two texts differ in.
    struct Rule {
        const char* action;
        const char* key;
        /// What the text is checked by before it is confirmed.
        const TextRule* text;
        int fontSize;
        engine::TextHAlignment alignment;
        bool isMultiline;
        const char* placeholder;
        int errorTag;
        /// The part over which the field lies.
        int fieldTag;
    };
    struct Page {
        const char* title;
        const char* path;
        Size size;
    };

protected:
    ProfileTextPopup(const Rule& rule) : rule_(rule) {}
    ~ProfileTextPopup() override;
    bool initPage(Mode mode, const Page& page, const std::string& text);
    /// The same kind of popup on another page, with the same delegate, shown.
    virtual void openPage(Mode mode, const std::string& text) = 0;
    virtual void didSend() { hide(); }
    /// Other actions that go with the change.
    virtual void appendToBatch(VariantList&) {}

    void confirmInput();
    void cancelInput();
    void send();
    void removeTextInput();

    const Rule& rule_;

private:
    /// The field of the input page, to be shown again when an error popup closes.
    void showError(VariantMap& messages);

    Mode mode_ = Mode::Input;
    std::string text_;
    RefPtr<TextInput> textInput_;
};
