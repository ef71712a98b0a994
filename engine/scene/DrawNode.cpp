/*
 * Turns polygons into coloured quads when they are added, and hands all of them to the renderer at
 * each drawing. Faces are kept in the order added, so a border follows its own fill and later
 * polygons follow earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // Two equal points give a zero normal rather than a division by zero.
    return edge == Vec2() ? edge : Vec2(edge.y, -edge.x) / edge.length();
}

/// From a corner to where its two edges meet once both have moved sideways by one point.
Vec2 mitre(Vec2 before, Vec2 corner, Vec2 after) {
    constexpr float kSharpestJoin = 0.1f;
    const Vec2 in = normalOf(before, corner), out = normalOf(corner, after);
    // Normals (0, -1) and (1, 0) of a right angle give (1, -1). Where the edges fold back the
    // divisor nears zero, and the floor limits the spike's length.
    return (in + out) / std::max(1 + in.x * out.x + in.y * out.y, kSharpestJoin);
}

}  // namespace

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color4B fill, float borderWidth, Color4B border) {
    const std::size_t count = corners.size();
    if (count < 3) return;
    Redraw::note();
    // A fan from the first corner: five corners give three triangles, each a quad with its last
    // corner doubled.
    for (std::size_t i = 2; i < count; ++i) {
        faces_.push_back({{corners[0], corners[i - 1], corners[i], corners[i]}, fill});
    }
    if (borderWidth <= 0) return;

    const auto at = [&](std::size_t i) { return corners[i % count]; };
    const auto reach = [&](std::size_t i) { return mitre(at(i - 1), at(i), at(i + 1)) * (borderWidth / 2); };
    // Counts from 1 because `reach` looks at `i - 1`, which is unsigned; `at` wraps the far end
    // round.
    for (std::size_t i = 1; i <= count; ++i) {
        faces_.push_back(
            {{at(i) - reach(i), at(i) + reach(i), at(i + 1) + reach(i + 1), at(i + 1) - reach(i + 1)}, border});
    }
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Face& face : faces_) {
        std::array<Corner, 4> corners;
        std::ranges::transform(face.corners, corners.begin(), [&](Vec2 position) {
            return Corner{position, {}, modulate(face.color, getTint())};
        });
        renderer.drawQuad(toWorld, {}, corners);
    }
}

}  // namespace engine
