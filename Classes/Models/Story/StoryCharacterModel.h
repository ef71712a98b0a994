/*
 * Holds one figure of a scene: where it stands, its pictures and how it enters or leaves. The
 * record is filled from a script entry first, and isDrawable then tells whether it can be shown at
 * all.
 */
#pragma once

#include "Models/Store/Record.h"

/// A character as one scene shows it.
class StoryCharacterModel final : public Ref {
public:
    // The script sends these numbers, so they must not be renumbered.
    enum class Position { Center = 1, Left = 2, Right = 3 };
    enum class CharacterEffect {
        Appear = 1,
        Hidden,
        FadeIn,
        FadeOut,
        SlideInRight,
        SlideInLeft,
        SlideInTop,
        SlideInBottom,
        SlideOutRight,
        SlideOutLeft,
        SlideOutTop,
        SlideOutBottom,
    };

    // The range test relies on the positions being consecutive: 1 to 3 pass, while 0 or 4 does
    // not.
    bool isDrawable() const {
        return !getMainImagePath().empty() && getPositionType() >= Position::Center &&
               getPositionType() <= Position::Right;
    }

    void setDataFromMap(const std::string& folder, const VariantMap& entry) {
        setPositionType(static_cast<Position>(getInt(entry, "position_type")));
        setMainImagePath(pathFrom(entry, "main_chara_img", folder));
        setSubImagePath(pathFrom(entry, "sub_chara_img", folder));
        // An effect of 0 or less is raised to 1, which is Appear.
        setEffect(static_cast<CharacterEffect>(std::max(1, getInt(entry, "chara_effect"))));
        setEffectDelay(getFloat(entry, "position_delay"));
    }

    PROPERTY(Position, PositionType);
    PROPERTY(std::string, MainImagePath);
    /// The expression laid over the body; may be empty.
    PROPERTY(std::string, SubImagePath);
    PROPERTY(CharacterEffect, Effect, CharacterEffect::Appear);
    PROPERTY(float, EffectDelay);
};
