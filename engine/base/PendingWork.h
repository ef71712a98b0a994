#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// Marks work running on another thread, such as a transfer or a background load, so that a headless `step` can wait
/// for it. Make one when the work is queued, and destroy it after its result has been posted to the main thread.
///
/// Each also has its place among all the work handed out, in the order it was made: what a thread posts to the main
/// thread while it is `Doing` the work is taken in that order (`Scheduler::post`), whichever work ends first.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork& other) : PendingWork() { place_ = other.place_; }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static bool any();
    /// Blocks until none is left. False when `timeoutSeconds` of real time pass first.
    static bool waitUntilNone(double timeoutSeconds);

    /// Marks the calling thread as doing `work` while it lives.
    class Doing {
    public:
        explicit Doing(const PendingWork& work) : Doing(work.place_) {}
        /// As the thread that read `placeOnThisThread`, which handed this thread a part of its work.
        explicit Doing(std::optional<std::uint64_t> place);
        Doing(const Doing&) = delete;
        Doing& operator=(const Doing&) = delete;
        ~Doing();

    private:
        std::optional<std::uint64_t> previous_;
    };
    /// The place of the work that the calling thread is doing; none outside one.
    static std::optional<std::uint64_t> placeOnThisThread();

private:
    std::uint64_t place_;
};

}  // namespace engine
