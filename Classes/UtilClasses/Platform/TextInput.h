#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/text/TTFConfig.h"

/// The handle of an edit field that the device lays over the game. The field lasts until `remove`, or the handle's end.
class TextInput : public Ref {
public:
    /// `rect` is in design points of the whole window: on wide screens the caller adds the side band.
    static TextInput* create(const Rect& rect, const std::string& text, const std::string& placeholder, int fontSize,
                             Color4B fontColor, engine::TextHAlignment alignment, bool isMultiline, bool wrap);

    ~TextInput() override;
    bool init(const Rect& rect, const std::string& placeholder, int fontSize, Color4B fontColor,
              engine::TextHAlignment alignment, bool isMultiline);

    long getTag() const { return tag_; }
    bool remove();

    /// Empty while the field holds its placeholder.
    std::string getText() const;
    void setText(const std::string& text);
    void setFontColor(Color4B color);
    void setWrapEnabled(bool enabled);
    void setTextInputIsEnable(bool enabled);
    void hide();
    void show();

    /// Fields would cover a popup, so popups put them all away for a while.
    static void hideAll(bool hidden);
    static void showAll() { hideAll(false); }

private:
    int tag_ = 0;
    bool isOpen_ = false;
    std::string placeholder_;
};
