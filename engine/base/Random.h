#pragma once

#include <cstdint>

namespace engine {

/// The process's one random generator: a seed repeats a run. Thread-safe, and not for secrets.
class Random {
public:
    /// Ignored once `fixSeed` has been called, so that --seed holds over the game's own seeding.
    static void seed(std::uint64_t value);
    static void fixSeed(std::uint64_t value);

    /// From 0 to 2^31 - 1.
    static int next();
    /// From `low` to `high`, both included.
    static int between(int low, int high);
    /// From `low` up to `high`.
    static float real(float low = 0, float high = 1);
};

}  // namespace engine
