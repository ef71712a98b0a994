#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

/// A swing about 0 that starts at 1 and has all but died away at a distance of 1.
float dampedSwing(float distance, float period) {
    constexpr float kDamping = 10;
    return std::exp2(-kDamping * distance) * std::cos(2 * std::numbers::pi_v<float> * distance / period);
}

}  // namespace

float in(float progress, float rate) {
    return std::pow(progress, rate);
}

float out(float progress, float rate) {
    return 1 - in(1 - progress, rate);
}

float inOut(float progress, float rate) {
    return progress < 0.5f ? in(2 * progress, rate) / 2 : 1 - in(2 - 2 * progress, rate) / 2;
}

float backOut(float progress) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - progress;
    return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
}

float bounceOut(float progress) {
    // A fall of one unit of time, then three hops, each half as long as the one before.
    constexpr float kTotalTime = 2.75f;
    float time = progress * kTotalTime;
    if (time < 1) return time * time;
    time -= 1;
    for (const float hop : {1.0f, 0.5f, 0.25f}) {
        if (time < hop) return 1 - time * (hop - time);
        time -= hop;
    }
    return 1;
}

float elasticOut(float progress, float period) {
    return progress >= 1 ? 1 : 1 - dampedSwing(progress, period);
}

float elasticInOut(float progress, float period) {
    if (progress <= 0 || progress >= 1) return progress;
    const float swing = dampedSwing(std::abs(2 * progress - 1), period) / 2;
    return progress < 0.5f ? swing : 1 - swing;
}

}  // namespace engine::easing
