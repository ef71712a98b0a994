#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Runs on a thread of its own the freeing that `job` does when it runs.
void freeAside(std::function<void()> job);

/// Frees a large block, such as a picture's pixels, on a thread of its own. A block of that size goes back to the
/// system as it is freed, which costs the thread that frees it about half a millisecond a screenful of pixels; a small
/// block is freed at once, as the heap keeps it for the next. Counts as pending work until it is freed.
template <class T>
void freeAside(std::vector<T>&& block) {
    constexpr std::size_t kLargeBytes = 256 << 10;
    if (block.capacity() * sizeof(T) < kLargeBytes) return std::vector<T>().swap(block);
    // Freed as the job runs, not as the queue lets go of it, which it does while it holds its lock.
    freeAside([block = std::move(block)]() mutable { std::vector<T>().swap(block); });
}

}  // namespace engine
