/*
 * Wraps one native text field of the device, which holds the text itself; this object keeps only
 * the key, the placeholder and whether the field is open. `init` takes a fresh key and shows the
 * field, later calls name the field by that key, and `remove` or the destructor takes it away.
 */
#include "UtilClasses/Platform/TextInput.h"

#include "UtilClasses/Platform/AndroidAdaptor.h"

namespace {

using platform::TextFields;

TextFields& fields() {
    return platform::Host::current().textFields();
}

std::uint32_t argbOf(Color4B color) {
    // Packs alpha into the top byte: red 0x12, green 0x34, blue 0x56 and alpha 0xFF give
    // 0xFF123456. The conversion of alpha makes the whole expression unsigned.
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

TextFields::Alignment alignmentOf(engine::TextHAlignment alignment) {
    if (alignment == engine::TextHAlignment::Center) return TextFields::Alignment::Center;
    return alignment == engine::TextHAlignment::Right ? TextFields::Alignment::Right : TextFields::Alignment::Left;
}

}  // namespace

TextInput* TextInput::create(const Rect& rect, const std::string& text, const std::string& placeholder, int fontSize,
                             Color4B fontColor, engine::TextHAlignment alignment, bool isMultiline, bool wrap) {
    auto* input =
        engine::makeWith<TextInput>(&TextInput::init, rect, placeholder, fontSize, fontColor, alignment, isMultiline);
    input->setWrapEnabled(wrap);
    if (!text.empty()) {
        // Set only after `init`, because the field must have its key and be shown before it can
        // take a text.
        input->setText(text);
        input->setFontColor(fontColor);
    }
    return input;
}

TextInput::~TextInput() {
    remove();
}

bool TextInput::init(const Rect& rect, const std::string& placeholder, int fontSize, Color4B fontColor,
                     engine::TextHAlignment alignment, bool isMultiline) {
    tag_ = AndroidAdaptor::nextViewId();
    placeholder_ = placeholder;
    isOpen_ = true;
    // Four separate values choose the overload with whole numbers, so fractions go before scaling:
    // at a scale of 2, a width of 100.9 becomes 200 pixels, not 201.
    const auto frame = AndroidAdaptor::adaptSize(rect.size.width, rect.size.height, rect.origin.x, rect.origin.y);
    fields().show(tag_, {placeholder, frame, fontSize, argbOf(fontColor), alignmentOf(alignment), isMultiline});
    return true;
}

bool TextInput::remove() {
    // Clearing the flag in the same step lets the destructor follow an explicit `remove` without
    // asking the host twice.
    if (std::exchange(isOpen_, false)) fields().remove(tag_);
    return true;
}

std::string TextInput::getText() const {
    const std::string text = fields().getText(tag_);
    // A field that reports its placeholder counts as empty, so a typed text equal to the
    // placeholder also reads as empty.
    return text == placeholder_ ? "" : text;
}

void TextInput::setText(const std::string& text) {
    fields().setText(tag_, text);
}

void TextInput::setFontColor(Color4B color) {
    fields().setFontColor(tag_, argbOf(color));
}

void TextInput::setWrapEnabled(bool enabled) {
    fields().setWrapEnabled(tag_, enabled);
}

void TextInput::setTextInputIsEnable(bool enabled) {
    fields().setTextInputIsEnable(tag_, enabled);
}

void TextInput::hide() {
    // The field stays open under its key, so `show` can bring it back and `remove` is still due.
    fields().setHidden(tag_, true);
}

void TextInput::show() {
    fields().setHidden(tag_, false);
}

void TextInput::hideAll(bool hidden) {
    fields().hideAll(hidden);
}
