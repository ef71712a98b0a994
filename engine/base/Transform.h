#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

/// A projective map of the plane: x' = (a x + c y + tx) / w and y' = (b x + d y + ty) / w, with w = px x + py y + pw.
/// Unless something is turned in perspective, w is 1.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float px = 0, py = 0, pw = 1;

    static Transform translation(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }
    static Transform scaling(float x, float y) { return {.a = x, .d = y}; }
    /// Scales, then rotates clockwise, then moves to `position`.
    static Transform placement(Vec2 position, float degrees, float scaleX, float scaleY);
    /// Turns the plane about its vertical axis, as seen from `eyeDistance` in front of the origin.
    static Transform turn(float degrees, float eyeDistance);

    /// The map that applies `first`, then this.
    Transform operator*(const Transform& first) const;
    bool operator==(const Transform&) const = default;
    /// Nothing when the plane collapses to a line or a point.
    std::optional<Transform> inverse() const;

    Vec2 apply(Vec2 point) const;
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool isAffine() const { return px == 0 && py == 0 && pw == 1; }
};

}  // namespace engine
