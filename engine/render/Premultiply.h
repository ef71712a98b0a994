#pragma once

#include <algorithm>

#include "engine/base/Color.h"

namespace engine {

/// The graphics card holds and blends colours multiplied by their alpha, which keeps soft edges free of dark fringes.
constexpr Color4B premultiplied(Color4B color) {
    return color.a == 255 ? color : modulate(color, Color4B(color.a, color.a, color.a, 255));
}

constexpr Color4B unpremultiplied(Color4B color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto restore = [&](int channel) { return std::min(255, (channel * 255 + color.a / 2) / color.a); };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

}  // namespace engine
