#pragma once

#include "Models/Store/Record.h"

/// How one piece of an avatar item moves.
class AnimationModel final : public Ref {
public:
    static constexpr int kFrameAnimation = 1;

    void setDataFromMap(const VariantMap& row) {
        setAnimationType(getInt(row, "AnimationType"));
        setInfo(getString(row, "Info"));
    }

    PROPERTY(int, AnimationType, -1);
    /// Its parameters, whose form depends on the type.
    PROPERTY(std::string, Info);
};
