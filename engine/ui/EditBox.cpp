/*
 * A text field that takes the keyboard when a touch ends on it and gives it up when one begins
 * elsewhere. Typed bytes and edit keys change only `text_`; `refresh` then derives the label's
 * string, colour and place from it, so a change to text, font or placeholder has to end there.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kDefaultFontSize = 28;
constexpr float kPadding = 12;
constexpr char kCaret[] = "|";

bool startsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xC0) != 0x80;
}

void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (startsCharacter(last)) return;
    }
}

}  // namespace

EditBox::EditBox(Size size, Node* background) : Widget(true), label_(make<Label>()) {
    setContentSize(size);
    setAnchorPoint(anchor::kMiddle);
    if (background) {
        background->setContentSize(size);
        background->setPosition(size.center());
        addChild(background);
    }
    label_->setTTFConfig(Label::getSystemFontConfig(kDefaultFontSize));
    label_->setAnchorPoint(anchor::kLeft);
    addChild(label_);
}

void EditBox::setFont(const std::string& path, int size) {
    label_->setTTFConfig({path, size});
    refresh(hasFocus());
}

void EditBox::setFontColor(Color3B color) {
    fontColor_ = color;
    refresh(hasFocus());
}

void EditBox::setPlaceHolder(std::string text) {
    placeholder_ = std::move(text);
    refresh(hasFocus());
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (isHit(touch)) return true;
    Keyboard::blur(this);
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!isHit(touch)) return;
    Keyboard::focus(this, getWorldBoundingBox());
    refresh(true);
}

void EditBox::onExit() {
    Keyboard::blur(this);
    Widget::onExit();
}

void EditBox::onTextInput(const std::string& text) {
    for (const char byte : text) {
        // The limit counts characters, and is checked only at a first byte, so the last character
        // allowed still gets its remaining bytes.
        if (maxLength_ > 0 && startsCharacter(byte) && std::ranges::count_if(text_, startsCharacter) >= maxLength_)
            break;
        const bool isDigit = byte >= '0' && byte <= '9';
        if (inputMode_ == InputMode::Numeric ? isDigit : byte != '\n') text_ += byte;
    }
    refresh(hasFocus());
}

void EditBox::onEditKey(EditKey key) {
    if (key == EditKey::Backspace) dropLastCharacter(text_);
    if (key == EditKey::Enter) Keyboard::blur(this);
    refresh(hasFocus());
}

void EditBox::refresh(bool isEditing) {
    const bool showsPlaceholder = text_.empty() && !isEditing;
    // The caret is added to the label's string alone, so `text_` never holds it.
    label_->setString(showsPlaceholder ? placeholder_ : text_ + (isEditing ? kCaret : ""));
    label_->setTextColor(showsPlaceholder ? color::kGray : fontColor_);
    // Text too long for the box keeps its end in view.
    const Size size = getContentSize();
    // With a box 200 wide, a label of 300 starts at -112 and ends at 188, while one of 100 starts
    // at 12.
    label_->setPosition(std::min(kPadding, size.width - kPadding - label_->getContentSize().width), size.height / 2);
}

}  // namespace engine
