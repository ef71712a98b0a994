#pragma once

namespace engine {

/// How much of the program lies in memory, for the frame meter: read after each frame, it gives the most that was
/// resident during that frame, as nearly as the system tells it.
class ResidentMemory {
public:
    /// The high-water mark when the program has reached a new one since the last reading, since that came in the
    /// time between; else what is resident now.
    double takeMegabytes();

private:
    long highest_ = 0;
};

}  // namespace engine
