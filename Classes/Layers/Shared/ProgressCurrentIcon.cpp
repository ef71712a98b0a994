#include "Layers/Shared/ProgressCurrentIcon.h"

#include <numbers>

namespace {

/// Where the bob stands in its swing, from -1 to 1, at that point of its turn.
float swingAt(int degrees) {
    return static_cast<float>(std::sin(degrees * std::numbers::pi / 180));
}

}  // namespace

ProgressCurrentIcon* ProgressCurrentIcon::create(const std::string& imagePath, Vec2 position) {
    auto* icon = engine::make<ProgressCurrentIcon>();
    icon->init(imagePath, true);
    icon->setAnchorPoint(anchor::kBottomLeft);
    icon->setOriginalPosition(position);
    icon->setPosition(position);
    icon->scheduleUpdate();
    return icon;
}

void ProgressCurrentIcon::update(float) {
    constexpr int kDegreesPerFrame = 6;
    setPosition(originalPosition_ + Vec2(0, swingAt(angle_) * offset_));
    angle_ = (angle_ + kDegreesPerFrame) % 360;
}
