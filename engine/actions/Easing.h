#pragma once

/// Curves that reshape progress. Each maps 0 to 0 and 1 to 1; some overshoot on the way.
namespace engine::easing {

float in(float progress, float rate);
float out(float progress, float rate);
float inOut(float progress, float rate);
float backOut(float progress);
float bounceOut(float progress);
float elasticOut(float progress, float period);
float elasticInOut(float progress, float period);

}  // namespace engine::easing
