/*
 * Draws one quad whose four corners carry colours worked out from the direction, with the node's
 * own tint multiplied in at draw time.
 */
#include "engine/scene/LayerGradient.h"

#include "engine/render/Renderer.h"

namespace engine {

/// `corner` runs from (0, 0) to (1, 1). The corners furthest back and furthest along get the pure colours.
Color4B LayerGradient::colorAt(Vec2 corner) const {
    // Dividing by the span makes the length of the direction irrelevant. With (0, -1) a top corner
    // gives 0.5 - 0.5 = 0, the start colour, and a bottom corner gives 1. With (1, 1) the span is
    // 2, and corner (1, 0) gives 0.5, an even mix. A zero direction would divide by zero, so it
    // takes the start colour throughout.
    const float span = std::abs(direction_.x) + std::abs(direction_.y);
    const Vec2 fromMiddle = corner - anchor::kMiddle;
    const float share = span == 0 ? 0 : 0.5f + (fromMiddle.x * direction_.x + fromMiddle.y * direction_.y) / span;
    const auto mix = [&](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * share)); };
    return {mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b), mix(start_.a, end_.a)};
}

void LayerGradient::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = getContentSize();
    const auto cornerAt = [&](Vec2 corner) {
        return Corner{{corner.x * size.width, corner.y * size.height}, {}, modulate(colorAt(corner), getTint())};
    };
    renderer.drawQuad(toWorld, {}, {cornerAt({0, 0}), cornerAt({1, 0}), cornerAt({1, 1}), cornerAt({0, 1})});
}

}  // namespace engine
