#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// Counts the changes to anything that a frame draws: a node's place, look or children, anything that a node's own
/// drawing reads, a texture's pixels or its place on a page. A frame in which the count stays the same draws what the
/// last one drew, so it need not be recorded and compared again: a still screen then costs its timers and little more.
/// Whatever a drawing reads must note its changes here: a note too many costs one recording, one too few leaves the
/// screen as it was.
class Redraw {
public:
    /// Any thread may note, as a worker does that makes a texture.
    static void note() { count_.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t count() { return count_.load(std::memory_order_relaxed); }

    /// Notes a change of a slow motion, which may show a frame late: a frame in which nothing else changed is recorded
    /// only if it is one of every `kPacedFrames`, so that a screen on which only slow sparkles go on costs that share
    /// of its frames. Frames so left out are not still, so nothing checks that they draw what was shown.
    static constexpr int kPacedFrames = 2;
    static void notePaced() { paced_.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t pacedCount() { return paced_.load(std::memory_order_relaxed); }
    /// Counts the changes noted since the count was `since` as those of a slow motion, as a step of an action that
    /// moved its node by a fraction of a point turns out to be.
    static void paceSince(std::uint64_t since) {
        const std::uint64_t noted = count() - since;
        count_.fetch_sub(noted, std::memory_order_relaxed);
        paced_.fetch_add(noted, std::memory_order_relaxed);
    }

    /// Notes a change of `setting` to `value`, unless it is already that, and sets it.
    template <class T, class U>
    static void set(T& setting, U&& value) {
        if (setting == value) return;
        setting = static_cast<U&&>(value);
        note();
    }

private:
    static inline std::atomic<std::uint64_t> count_{0};
    static inline std::atomic<std::uint64_t> paced_{0};
};

}  // namespace engine
