/*
 * Does the arithmetic of 3 by 3 matrices whose rows are (a, c, tx), (b, d, ty) and (px, py, pw).
 * Products chain maps, and points are divided by w when a map is applied.
 */
#include "engine/base/Transform.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// The cosine and sine, exact at right angles so that turned nodes stay on whole points.
Vec2 unitVector(float degrees) {
    if (degrees == 0) return {1, 0};
    const double radians = degrees * std::numbers::pi / 180;
    const Vec2 unit(std::cos(radians), std::sin(radians));
    // In floating point the cosine of 90 degrees comes out as a tiny number instead of 0; rounding
    // gives exactly (0, 1).
    return std::fmod(degrees, 90.f) == 0 ? Vec2(std::round(unit.x), std::round(unit.y)) : unit;
}

}  // namespace

Transform Transform::placement(Vec2 position, float degrees, float scaleX, float scaleY) {
    const auto [cosine, sine] = unitVector(degrees);
    // For 90 degrees and scales 2 and 1, a = 0, b = -2, c = 1 and d = 0: the point (1, 0) lands on
    // (0, -2), clockwise with y pointing up.
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Transform Transform::turn(float degrees, float eyeDistance) {
    const auto [cosine, sine] = unitVector(degrees);
    // Points that turn towards the eye get a w below 1 and so grow. At 30 degrees and an eye
    // distance of 100, x = 100 gives w = 1 - 100 * 0.5 / 100 = 0.5, which doubles y. `eyeDistance`
    // must not be 0.
    return {.a = cosine, .px = -sine / eyeDistance};
}

Transform Transform::operator*(const Transform& first) const {
    return {
        .a = a * first.a + c * first.b + tx * first.px,
        .b = b * first.a + d * first.b + ty * first.px,
        .c = a * first.c + c * first.d + tx * first.py,
        .d = b * first.c + d * first.d + ty * first.py,
        .tx = a * first.tx + c * first.ty + tx * first.pw,
        .ty = b * first.tx + d * first.ty + ty * first.pw,
        .px = px * first.a + py * first.b + pw * first.px,
        .py = px * first.c + py * first.d + pw * first.py,
        .pw = px * first.tx + py * first.ty + pw * first.pw,
    };
}

// Divides the adjugate, the transposed matrix of cofactors, by the determinant.
std::optional<Transform> Transform::inverse() const {
    const float determinant = a * (d * pw - ty * py) - c * (b * pw - ty * px) + tx * (b * py - d * px);
    // Turns away zero, but also subnormal, infinite and NaN determinants, by which a division
    // would give useless numbers.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Transform{
        .a = (d * pw - ty * py) / determinant,
        .b = (ty * px - b * pw) / determinant,
        .c = (tx * py - c * pw) / determinant,
        .d = (a * pw - tx * px) / determinant,
        .tx = (c * ty - tx * d) / determinant,
        .ty = (tx * b - a * ty) / determinant,
        .px = (b * py - d * px) / determinant,
        .py = (c * px - a * py) / determinant,
        .pw = (a * d - c * b) / determinant,
    };
}

Vec2 Transform::apply(Vec2 point) const {
    return Vec2(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty) / (px * point.x + py * point.y + pw);
}

Rect Transform::apply(const Rect& rect) const {
    // Scaling the size directly keeps it free of the rounding that a difference of corners would have.
    if (isAffine() && b == 0 && c == 0 && a >= 0 && d >= 0 && rect.size.width >= 0 && rect.size.height >= 0) {
        return {apply(rect.origin), Size(rect.size.width * a, rect.size.height * d)};
    }
    // A rotation can bring any corner to an edge of the box, so all four are mapped. A quarter
    // turn clockwise takes a 2 by 1 rectangle at the origin to x from 0 to 1 and y from -2 to 0.
    const Vec2 p = apply(rect.origin), q = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 r = apply(Vec2(rect.maxX(), rect.maxY())), s = apply(Vec2(rect.minX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
