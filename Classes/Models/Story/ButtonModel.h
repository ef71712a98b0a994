#pragma once

#include "Models/Store/Record.h"

/// The button with which a scene leaves the story.
class ButtonModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setType(getInt(entry, "type"));
        setText(getString(entry, "text"));
        setMarginBottom(getInt(entry, "margin_bottom"));
    }

    PROPERTY(int, Type, -1);
    PROPERTY(std::string, Text);
    /// From the bottom of the screen to the button's centre.
    PROPERTY(int, MarginBottom, -1);
};
