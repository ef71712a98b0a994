#pragma once

#include "BaseClasses/BaseSprite.h"

/// A marker that bobs up and down, once a second. It is anchored at its bottom left.
class ProgressCurrentIcon final : public BaseSprite {
public:
    static ProgressCurrentIcon* create(const std::string& imagePath, Vec2 position);

    /// Moves the middle of the swing.
    void setOriginalPosition(Vec2 position) { originalPosition_ = position; }
    /// How far it swings to either side, in whole points.
    void setOffset(float offset) { offset_ = static_cast<int>(offset); }

    void update(float seconds) override;

private:
    Vec2 originalPosition_;
    int angle_ = 0;
    /// The bob's path: how far it swings up and down from its middle.
    int offset_ = 5;
};
