#pragma once

#include <cstdint>

namespace engine {

/// The wall clock, as the game must read it: headless runs freeze it and move it by hand. Thread-safe.
class Clock {
public:
    /// Seconds since 1970.
    static double now();
    static std::int64_t seconds() { return static_cast<std::int64_t>(now()); }
    static std::int64_t milliseconds() { return static_cast<std::int64_t>(now() * 1000); }

    /// From here on it reads `secondsSince1970` and goes on from there, frozen or not.
    static void set(double secondsSince1970);
    /// From here on the clock moves only by `advance`.
    static void freeze();
    static void freezeAt(double secondsSince1970);
    static void advance(double seconds);
};

}  // namespace engine
