/*
 * Builds a scaled-down picture button, places it in the lower right of the given area and forwards
 * its taps without the sender.
 */
#include "Debug/DebugReloadButton.h"

#include "BaseClasses/Buttons/KRTButton.h"

namespace {
constexpr char kImage[] = "common/loading/normal/common_loading_normal_icon_heart_2.png";
constexpr float kScale = 0.3f;
}  // namespace

KRTButton* makeDebugReloadButton(Size layerSize, std::function<void()> tap) {
    auto* button = KRTButton::create(kImage, kImage, "", 0, SEButtonType::OK);
    button->setScale(kScale);
    // Measured after scaling, so that the margins hold for the drawn size: a button drawn 100 wide
    // in a 640 wide layer gets x = 640 - 50 - 10 = 580.
    const Size size = button->getBoundingBox().size;
    button->setTouchEndCallback([tap = std::move(tap)](Ref*) { tap(); });
    button->setPosition(layerSize.width - size.width / 2 - 10, size.height / 2 + 20);
    return button;
}
