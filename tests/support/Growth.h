#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>

namespace test {

/// How many times as long `work` takes on eight times the input as on `size`, the fastest of three runs of each and the
/// least of three such measures: about 8 for work in proportion to its input, 64 for work that grows with its square.
/// A ratio, unlike a time, holds on any machine and under the sanitizers.
inline double growthOverEightTimes(std::size_t size, const std::function<void(std::size_t)>& work) {
    const auto fastest = [&](std::size_t n) {
        double seconds = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            work(n);
            seconds =
                std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return seconds;
    };
    // A busy machine can hold up any one measure; work that grows with the square of its size grows so in every
    // measure, so the least of three is the work's own growth.
    double growth = 1e9;
    for (int measure = 0; measure < 3; ++measure) {
        const double small = fastest(size);
        growth = std::min(growth, fastest(8 * size) / std::max(small, 1e-6));
    }
    return growth;
}

}  // namespace test
