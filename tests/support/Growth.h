#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

#include <time.h>

namespace test {

/// The time that this thread has run: a busy machine that holds the thread up adds nothing to it.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// How many times as long `work` takes on eight times the input as on `size`, the fastest of three runs of each and the
/// least of three such measures: about 8 for work in proportion to its input, 64 for work that grows with its square.
/// A ratio of the thread's own time, unlike a time, holds on any machine and under the sanitizers.
inline double growthOverEightTimes(std::size_t size, const std::function<void(std::size_t)>& work) {
    const auto fastest = [&](std::size_t n) {
        double seconds = 1e9;
        for (int run = 0; run < 3; ++run) {
            const double start = threadSeconds();
            work(n);
            seconds = std::min(seconds, threadSeconds() - start);
        }
        return seconds;
    };
    // What the thread ran, not the wall clock, and the least of three measures: a busy machine can still slow one
    // measure (its caches are shared), but work that grows with the square of its size grows so in every measure.
    double growth = 1e9;
    for (int measure = 0; measure < 3; ++measure) {
        const double small = fastest(size);
        growth = std::min(growth, fastest(8 * size) / std::max(small, 1e-6));
    }
    return growth;
}

}  // namespace test
