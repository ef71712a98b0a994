#pragma once

namespace engine {

/// Marks work running on another thread, such as a transfer or a background load, so that a headless `step` can wait
/// for it. Make one when the work is queued, and destroy it after its result has been posted to the main thread.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static bool any();
    /// Blocks until none is left. False when `timeoutSeconds` of real time pass first.
    static bool waitUntilNone(double timeoutSeconds);
};

}  // namespace engine
