/*
 * Small value types for points, sizes and upright rectangles, with the arithmetic that layout and
 * hit tests need. They hold floats but accept other number types, and a rectangle derives its
 * edges from its origin and size on each call, so there is nothing to keep in step.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

// Lets the constructors below take ints, floats and doubles in any mix. With plain float
// parameters, a braced `{width, 3}` with an int variable would be refused as narrowing.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or a direction, in design points; y goes up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor is not caught: it gives infinities or NaN, as float division does.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    // `hypot` avoids the overflow that squaring very large coordinates could cause.
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

/// The nine usual anchor points.
namespace anchor {
// Fractions of a size counted from the bottom left, so a y of 1 is the top edge.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kMiddle{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The middle of an area of this size.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle from its bottom left corner. Its edges count as inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    // Exact float comparison: rectangles that differ by a rounding error are unequal.
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }

    constexpr bool contains(Vec2 point) const {
        // Two rectangles side by side both contain the points of their shared edge. A negative
        // width or height contains nothing, as the minimum then lies above the maximum.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // Touching is enough: a square from 0 to 10 and one starting at x = 10 intersect, though
        // their `intersection` has a width of 0.
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
    /// The part that both cover; it has no area when they are apart.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
        const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
        // Squares of side 10 at (0, 0) and (6, 4) share the corners (6, 4) and (10, 10), so the
        // result is 4 wide and 6 high. When they are apart, a difference turns negative and is
        // raised to 0; the other side may still be positive.
        return {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
    }
};

}  // namespace engine
