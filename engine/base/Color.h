/*
 * Plain colour values of eight bits a channel, with a product of two colours for tinting one by
 * the other.
 */
#pragma once

#include <cstdint>

namespace engine {

/// An opaque colour.
struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Color3B() = default;
    // Takes ints so that callers need no casts; a channel keeps only the low eight bits, so values
    // belong in 0 to 255.
    constexpr Color3B(int r, int g, int b) : r(r), g(g), b(b) {}
    constexpr bool operator==(const Color3B&) const = default;
};

/// A colour with straight (not premultiplied) alpha.
struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(int r, int g, int b, int a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4B(Color3B color, int a = 255) : r(color.r), g(color.g), b(color.b), a(a) {}
    constexpr bool operator==(const Color4B&) const = default;

    constexpr Color3B rgb() const { return {r, g, b}; }
};

/// Multiplies channels as if they ran from 0 to 1.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    // Adding 127 rounds to the nearest: 100 and 150 give 15127 / 255 = 59, where plain division
    // would give 58. White leaves a channel as it was.
    return (first * second + 127) / 255;
}
constexpr Color4B modulate(Color4B first, Color4B second) {
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b),
            modulate(first.a, second.a)};
}

namespace color {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGray{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0};
}  // namespace color

}  // namespace engine
