#pragma once

#include "BaseClasses/Popup.h"
#include "layouts/common/common.h"

class TextInput;

/// Tells the player why a typed name or message was refused, one line for each failed check.
class PopupInputError : public Popup {
public:
    using Layout = popups::PopupInputError;
    static constexpr const char* kLayout = Layout::kPath;

    /// `options` is the result of `StrUtils::inputValidate`; the popup's size is added to it.
    static PopupInputError* createFromJsonFile(const std::string& path, bool center, VariantMap& options,
                                               bool realtime = false);
    bool initWithJson(const std::string& path, bool center, const VariantMap& options, bool realtime);

    void didTapBtnCancel(Ref*) { hide(); }

    /// The text field that the owner hid for this popup; it is only kept here.
    TextInput* getPreTextInput() const { return preTextInput_; }
    void setPreTextInput(TextInput* input) { preTextInput_ = input; }

private:
    TextInput* preTextInput_ = nullptr;
};
