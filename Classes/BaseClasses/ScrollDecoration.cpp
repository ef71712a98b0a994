/*
 * Builds the edge shading and the endless arrow movement of scrolling widgets.
 */
#include "BaseClasses/ScrollDecoration.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/WidgetImages.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

engine::Sprite* scroll_decoration::makeEdgeGradient(float length, float rotation) {
    auto* strip = BaseSprite::create(widget_image::kEdgeGradient, false);
    // A picture 20 wide gets a factor of 5 for a length of 100; one without width would divide by
    // zero.
    if (const float width = strip->getContentSize().width; width > 0) strip->setScaleX(length / width);
    strip->setRotation(rotation);
    return strip;
}

engine::Action* scroll_decoration::makeSway(Vec2 rest, float distance, float secondsEachWay) {
    const auto glideTo = [&](Vec2 target) { return act::easeInOut(act::moveTo(secondsEachWay, target), 2); };
    // Both targets are absolute, so the rounds add up no drift.
    return act::repeatForever(act::sequence({glideTo(rest + Vec2(distance, 0)), glideTo(rest)}));
}
