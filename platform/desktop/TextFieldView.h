#pragma once

#include "engine/app/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "platform/Host.h"

namespace platform {

/// An edit field with a caret and the input method's underlined composition. A multi-line field folds long lines;
/// a single-line one scrolls sideways.
class TextFieldView final : public engine::Node, public engine::TextReceiver {
public:
    explicit TextFieldView(TextFields::Field field) : field_(std::move(field)) {}
    bool init() override;

    std::string getText() const;
    void setText(const std::string& text);
    void setTextColor(std::uint32_t argb);
    /// Whether the text may hold line breaks.
    void setWrapEnabled(bool enabled) { allowsLineBreaks_ = enabled; }
    void setEditable(bool editable);
    bool acceptsInput() const { return isEditable_ && isVisible(); }

    void setVisible(bool visible) override;
    void onExit() override;
    void describe(engine::NodeDescription& description) const override { description.text = getText(); }
    std::optional<engine::Rect> getClipRect() const override { return engine::Rect({}, getContentSize()); }

    void onTextInput(const std::string& text) override;
    void onEditKey(engine::EditKey key) override;
    void onComposition(const std::string& text) override;
    void onFocusLost() override;

private:
    /// A row of the shown text.
    struct Line {
        std::size_t start = 0;
        std::u32string text;
        engine::Vec2 origin;
    };

    bool onTouch(const engine::Touch& touch);
    std::size_t indexAt(engine::Vec2 point) const;
    engine::Vec2 positionOf(std::size_t index) const;
    void breakIntoLines(const std::u32string& shown);
    void placeLines(std::size_t caret);
    void redraw();
    void addCursor();
    float lineHeight() const { return std::round(fontSize_ * 1.25f); }

    TextFields::Field field_;
    int fontSize_ = 0;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    std::vector<Line> lines_;
    bool allowsLineBreaks_ = false;
    bool isEditable_ = true;
    bool isFocused_ = false;
};

}  // namespace platform
