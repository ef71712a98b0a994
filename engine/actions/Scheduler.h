#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Timers driven by frame time, and the door through which other threads reach the main thread.
/// A timer is named by its owner and a key. The owner is kept alive while its callback runs but is not owned otherwise:
/// it calls `unscheduleAll` before it goes. Anything may be scheduled or unscheduled from inside a callback.
class Scheduler {
public:
    /// Gets the time since the timer last fired or was scheduled.
    using Callback = std::function<void(float seconds)>;

    Scheduler();
    ~Scheduler();

    /// Fires every `interval` seconds (0: every frame), at most once a frame. Scheduling a repeating timer again
    /// changes its callback and interval and keeps the time already waited. `paused` is the state of the owner as a
    /// whole.
    void schedule(const Ref* owner, std::string_view key, float interval, Callback callback, bool paused = false);
    /// Fires once. Scheduling the key again starts the wait anew.
    void scheduleOnce(const Ref* owner, std::string_view key, float delay, Callback callback, bool paused = false);
    void unschedule(const Ref* owner, std::string_view key);
    void unscheduleAll(const Ref* owner);
    bool isScheduled(const Ref* owner, std::string_view key) const;
    void setPaused(const Ref* owner, bool paused);

    /// Queues `function` for the main thread's next frame. The only member that other threads may call.
    ///
    /// What the main thread posts runs in the order it was posted, in the frame that posts it when that frame has yet
    /// to run its posts. What other threads post is taken in at the start of a frame (`admitPosted`), so that what is
    /// done in a frame does not hang on how soon a thread ends its work: a headless step, which waits for all pending
    /// work before each frame, then repeats. What pending work posted is taken in the order in which the work was
    /// handed out (`PendingWork`), whichever thread ended first; other posts keep their places as they came.
    void post(std::function<void()> function);
    /// Takes in what other threads have posted so far.
    void admitPosted();
    /// Takes in what other threads have posted so far, runs all that is posted, and tells whether there was anything.
    bool runPosted();
    void discardPosted();
    /// Waits until something has been posted, for at most `limit`, and tells whether something has.
    bool waitForPosted(std::chrono::milliseconds limit);

    /// Fires the timers that are due, in the order in which they were scheduled, and then runs what has been posted
    /// and taken in.
    void update(float seconds);

private:
    struct Timer;

    Timer* find(const Ref* owner, std::string_view key) const;
    Timer& replace(const Ref* owner, std::string_view key, float interval, Callback callback, bool paused);
    void advance(Timer& timer, float seconds);
    void cancel(Timer& timer);

    /// Cancelled timers stay here until the next update ends.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const Ref*, std::vector<Timer*>> byOwner_;

    /// Posted by another thread, with the place of the work that posted it.
    struct Incoming {
        std::optional<std::uint64_t> place;
        std::function<void()> function;
    };

    bool runAdmitted();

    std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex postedMutex_;
    std::condition_variable postedChanged_;
    std::vector<std::function<void()>> posted_;
    std::vector<Incoming> incoming_;
};

}  // namespace engine
