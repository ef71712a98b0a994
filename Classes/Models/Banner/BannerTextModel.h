/*
 * Reads a text for a banner, with its look and position, from a JSON entry. The colour is kept as
 * the master's string and converted only when it is asked for.
 */
#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/CommonUtility.h"

/// A text on or beside a banner.
class BannerTextModel final : public Ref {
public:
    enum class EffectType { None = 0, Blink = 1 };

    Color4B getTextColorAsColor4B() const {
        // A text without a colour is drawn in opaque black. The conversion runs again on each
        // call, as its result is not kept.
        return getTextColor().empty() ? Color4B{0, 0, 0, 255} : CommonUtility::getColor4B(getTextColor());
    }

    void setDataFromMap(const VariantMap& entry) {
        setText(textFrom(entry, "text"));
        setTextColor(textFrom(entry, "text_color"));
        setTextFontSize(getInt(entry, "text_font_size"));
        setEffect(static_cast<EffectType>(getInt(entry, "effect")));
        setPositionX(getFloat(entry, "position_x"));
        setPositionY(getFloat(entry, "position_y"));
    }

    PROPERTY(std::string, Text);
    PROPERTY(std::string, TextColor);
    PROPERTY(int, TextFontSize);
    PROPERTY(EffectType, Effect);
    PROPERTY(float, PositionX);
    PROPERTY(float, PositionY);
};
