/*
 * Edits a line or block of text, held as whole characters with a caret index, and draws it. Typed
 * text, edit keys, touches and the input method's composition change the text, the composition or
 * the caret, then end in redraw. That splices the composition in at the caret, breaks the result
 * into lines_, places the rows so that the caret is in view, and makes the child nodes anew.
 * Touches and the cursor look positions up in lines_, so they refer to the text as it was last
 * drawn.
 */
#include "platform/desktop/TextFieldView.h"

#include "engine/input/EventDispatcher.h"
#include "platform/desktop/Look.h"

using namespace engine;

namespace platform {
namespace {

constexpr float kPadding = 10;
constexpr float kDesignPointsPerDevicePoint = 1.75f;

// Alpha is the highest byte: 0x80336699 gives red 0x33, green 0x66, blue 0x99 and alpha 0x80.
Color4B colorOf(std::uint32_t argb) {
    return Color4B(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
}

}  // namespace

bool TextFieldView::init() {
    const Rect rect = look::toWorld(field_.frame);
    setPosition(rect.origin);
    setContentSize(rect.size);
    // An even size keeps half-width characters on whole points.
    const float size = std::min(field_.fontSize * kDesignPointsPerDevicePoint, rect.size.height * 0.75f);
    // Integer division rounds down to an even number: a wished size of 35 in a field 60 high is
    // within the limit of 45, and becomes 34.
    fontSize_ = std::max(2, static_cast<int>(size) / 2 * 2);

    auto* listener = TouchListener::create(true);
    listener->onBegan = [this](const Touch& touch) { return onTouch(touch); };
    getEventDispatcher()->addListener(listener, this);
    redraw();
    return true;
}

std::string TextFieldView::getText() const {
    return look::toUtf8(text_);
}

void TextFieldView::setText(const std::string& text) {
    text_ = look::toCharacters(text);
    caret_ = text_.size();
    onComposition("");
}

void TextFieldView::setTextColor(std::uint32_t argb) {
    field_.argb = argb;
    redraw();
}

void TextFieldView::setEditable(bool editable) {
    isEditable_ = editable;
    if (!editable) Keyboard::blur(this);
}

void TextFieldView::setVisible(bool visible) {
    Node::setVisible(visible);
    if (!visible) Keyboard::blur(this);
}

void TextFieldView::onExit() {
    // Input must stop before the node leaves the scene, since onTouch gave the keyboard a pointer
    // to this view.
    Keyboard::blur(this);
    Node::onExit();
}

void TextFieldView::onTextInput(const std::string& text) {
    auto typed = look::toCharacters(text);
    // Control characters are dropped, and a line break stays only where it is allowed; Enter and a
    // composition kept on losing focus come through here too.
    std::erase_if(typed, [this](char32_t c) { return c < U' ' && !(c == U'\n' && allowsLineBreaks_); });
    text_.insert(caret_, typed);
    caret_ += typed.size();
    onComposition("");
}

void TextFieldView::onEditKey(EditKey key) {
    // During a composition the keys leave the committed text, and the caret that the composition
    // hangs on, as they are.
    if (!composition_.empty()) return;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        // With the caret at the end this erases nothing; the caret is at most text_.size(), which
        // erase still accepts.
        case EditKey::Delete: text_.erase(caret_, 1); break;
        case EditKey::Left: caret_ -= caret_ > 0; break;
        case EditKey::Right: caret_ += caret_ < text_.size(); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text_.size(); break;
        case EditKey::Enter: allowsLineBreaks_ ? onTextInput("\n") : Keyboard::blur(this); break;
    }
    redraw();
}

void TextFieldView::onComposition(const std::string& text) {
    composition_ = look::toCharacters(text);
    redraw();
}

void TextFieldView::onFocusLost() {
    // Cleared first, so that the redraw in onTextInput draws no cursor. An unfinished composition
    // becomes part of the text rather than being lost.
    isFocused_ = false;
    onTextInput(look::toUtf8(composition_));
}

bool TextFieldView::onTouch(const Touch& touch) {
    if (!acceptsInput() || !containsWorldPoint(touch.getLocation())) {
        Keyboard::blur(this);
        return false;
    }
    // The rows may be showing the placeholder, where a touch can give an index beyond the end of
    // the empty text.
    caret_ = std::min(indexAt(convertToNodeSpace(touch.getLocation())), text_.size());
    Keyboard::focus(this, getWorldBoundingBox());
    isFocused_ = true;
    redraw();
    return true;
}

std::size_t TextFieldView::indexAt(Vec2 point) const {
    // Rows run downwards and y grows upwards, so the first row whose bottom is not above the point
    // is the one touched. A point below them all takes the last row.
    const auto under = std::ranges::find_if(lines_, [&](const Line& line) { return line.origin.y <= point.y; });
    const Line& line = under == lines_.end() ? lines_.back() : *under;
    std::size_t index = line.start;
    float x = line.origin.x;
    for (const char32_t character : line.text) {
        const int width = look::textWidth({&character, 1}, fontSize_);
        // The nearer edge of a character wins: with characters 10 wide from x = 10, a touch at 26
        // is past the middle of the second (25) but not of the third (35), and gives index 2.
        if (point.x < x + width / 2.0f) break;
        x += width;
        ++index;
    }
    return index;
}

Vec2 TextFieldView::positionOf(std::size_t index) const {
    // Takes the last row that starts at or before the index, so an index at a fold belongs to the
    // start of the lower row. The first row starts at 0, so there is always one to step back to.
    const Line& line = *std::prev(std::ranges::upper_bound(lines_, index, {}, &Line::start));
    return line.origin + Vec2(look::textWidth(line.text.substr(0, index - line.start), fontSize_), 0);
}

void TextFieldView::breakIntoLines(const std::u32string& shown) {
    const bool folds = field_.isMultiline || allowsLineBreaks_;
    // Even empty text has one row, which indexAt and positionOf rely on.
    lines_.assign(1, {});
    int width = 0;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (shown[index] == U'\n') {
            lines_.push_back({.start = index + 1});
            width = 0;
            continue;
        }
        const int advance = look::textWidth({&shown[index], 1}, fontSize_);
        // A row takes at least one character, however narrow the field. With 100 points free and
        // characters 30 wide, three fit and the fourth starts a row at index 3.
        if (folds && width > 0 && width + advance > getContentSize().width - 2 * kPadding) {
            lines_.push_back({.start = index});
            width = 0;
        }
        lines_.back().text += shown[index];
        width += advance;
    }
}

void TextFieldView::placeLines(std::size_t caret) {
    const Size size = getContentSize();
    // The share of the spare width left of the text: 0, a half or all of it for the alignment
    // values 0, 1 and 2.
    const float share = static_cast<int>(field_.alignment) / 2.0f;
    const float centred = std::round((size.height - lineHeight()) / 2);
    const float margin = std::min(kPadding, centred);
    float y = field_.isMultiline ? size.height - margin - lineHeight() : centred;
    for (Line& line : lines_) {
        const float spare = size.width - 2 * kPadding - look::textWidth(line.text, fontSize_);
        line.origin = {kPadding + std::round(std::max(spare, 0.0f) * share), y};
        y -= lineHeight();
    }
    const Vec2 cursor = positionOf(caret);
    // Moves the rows only left or up, and only as far as the caret needs: at x = 230 in a field
    // 200 wide, they go 40 left and the caret lands on 190, inside the padding.
    const Vec2 scroll(std::min(0.0f, size.width - kPadding - cursor.x), std::max(0.0f, margin - cursor.y));
    for (Line& line : lines_) line.origin += scroll;
}

void TextFieldView::redraw() {
    const auto typed = std::u32string(text_).insert(caret_, composition_);
    const bool showsPlaceholder = typed.empty() && !isFocused_;
    breakIntoLines(showsPlaceholder ? look::toCharacters(field_.placeholder) : typed);
    // With focus the end of the composition stays in view; without it, the start of the text does.
    placeLines(isFocused_ ? caret_ + composition_.size() : 0);

    removeAllChildren();
    // Like a phone's own field, it draws no box: the game's layout puts one under it, and the caret shows focus.
    for (const Line& line : lines_) {
        if (line.origin.y > getContentSize().height || line.origin.y < -lineHeight()) continue;
        auto* text =
            look::label(look::toUtf8(line.text), fontSize_, showsPlaceholder ? look::kFaded : colorOf(field_.argb));
        text->setAnchorPoint(anchor::kLeft);
        text->setPosition(line.origin + Vec2(0, lineHeight() / 2));
        addChild(text);
    }
    if (isFocused_) addCursor();
}

void TextFieldView::addCursor() {
    // The composition starts at the caret, and the input method's candidates belong under it.
    const Vec2 caret = positionOf(caret_);
    const Vec2 bottom = convertToWorldSpace(caret), top = convertToWorldSpace(caret + Vec2(2, lineHeight()));
    Keyboard::moveCaret(this, {bottom, Size(top.x - bottom.x, top.y - bottom.y)});
    // Underlined character by character, because a composition may fold over several rows.
    for (std::size_t i = 0; i < composition_.size(); ++i) {
        const Size underline(look::textWidth({&composition_[i], 1}, fontSize_), 2);
        addChild(look::roundedBox({positionOf(caret_ + i), underline}, 0, look::kBrown));
    }
    addChild(look::roundedBox({positionOf(caret_ + composition_.size()), Size(2, lineHeight())}, 0, look::kBrown));
}

}  // namespace platform
