/*
 * Reads the picture, effect and position of a banner's overlay from its JSON entry.
 */
#pragma once

#include "Models/Store/Record.h"

/// A picture laid over a banner.
class BannerImageModel final : public Ref {
public:
    enum class EffectType { None = 0, Swing = 1 };

    void setDataFromMap(const VariantMap& entry) {
        setImage(textFrom(entry, "image"));
        // The master's number is cast as it is, so the enum's values must stay as they are.
        setEffect(static_cast<EffectType>(getInt(entry, "effect")));
        setPositionX(getFloat(entry, "position_x"));
        setPositionY(getFloat(entry, "position_y"));
    }

    PROPERTY(std::string, Image);
    PROPERTY(EffectType, Effect);
    PROPERTY(float, PositionX);
    PROPERTY(float, PositionY);
};
