#include "Layers/Shared/ProgressCurrentIcon.h"

#include <numbers>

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
    setPosition(originalPosition_ + Vec2(0, std::sin(angle_ * std::numbers::pi / 180) * offset_));
    angle_ = (angle_ + kDegreesPerFrame) % 360;
}
