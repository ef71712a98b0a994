#pragma once

#include <string>

#include "engine/app/Keyboard.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A one-line text field on a stretched background, anchored at its middle. A tap gives it the keyboard; Enter or a
/// touch elsewhere takes it away.
class EditBox final : public Widget, public TextReceiver {
public:
    enum class InputMode { Any, Numeric };

    /// The background, usually a nine-patch, may be null.
    static EditBox* create(Size size, Node* background) { return make<EditBox>(size, background); }
    EditBox(Size size, Node* background);

    void setFont(const std::string& path, int size);
    void setFontColor(Color3B color);
    void setPlaceHolder(std::string text);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    const std::string& getText() const { return text_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    std::optional<Rect> getClipRect() const override { return Rect({}, getContentSize()); }

private:
    void onTextInput(const std::string& text) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override { refresh(false); }
    bool hasFocus() const { return Keyboard::getFocused() == this; }
    void refresh(bool isEditing);

    RefPtr<Label> label_;
    std::string text_;
    std::string placeholder_;
    Color3B fontColor_ = color::kBlack;
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::Any;
};

}  // namespace engine
