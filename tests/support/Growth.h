#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>

namespace test {

/// How many times as long `work` takes on eight times the input as on `size`, the fastest of three runs of each: about
/// 8 for work in proportion to its input, 64 for work that grows with its square. A ratio, unlike a time, holds on any
/// machine and under the sanitizers.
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
    const double small = fastest(size);
    return fastest(8 * size) / std::max(small, 1e-6);
}

}  // namespace test
