/*
 * Draws numbers from one atomic 64-bit state that all threads share. Each draw adds a constant to
 * it and scrambles the sum, so concurrent draws start from different states without a lock.
 */
#include "engine/base/Random.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> state = 0;
std::atomic<bool> isSeedFixed = false;

std::uint64_t splitMix64() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

}  // namespace

void Random::seed(std::uint64_t value) {
    if (!isSeedFixed) state = value;
}

void Random::fixSeed(std::uint64_t value) {
    state = value;
    isSeedFixed = true;
}

int Random::next() {
    return static_cast<int>(splitMix64() >> 33);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting: the full range of int gives 2^32, which would overflow an int.
    const std::uint64_t count = std::int64_t{high} - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(splitMix64() % count));
}

float Random::real(float low, float high) {
    // A float holds 24 bits exactly, so the fraction stays below 1 instead of rounding up to it.
    constexpr float kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(splitMix64() >> 40) / kSteps);
}

}  // namespace engine
