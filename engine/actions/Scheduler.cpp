/*
 * Fires timers by frame time and runs functions posted from any thread. A timer lives in
 * `timers_`, whose order is the firing order, and is also listed in `byOwner_` for lookup;
 * cancelling unlists it at once but only marks it, and `update` frees it after its loop, so
 * callbacks may cancel while the loop runs. Posts from other threads wait in `incoming_` until
 * `admitPosted` moves them behind those in `posted_`, where the main thread's own go directly.
 * `postedMutex_` guards both queues and is released before any posted function runs.
 */
#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/SlowStep.h"
#include "engine/actions/Sweep.h"
#include "engine/base/PendingWork.h"

namespace engine {

struct Scheduler::Timer {
    // Not a counted reference; `advance` takes one for the length of a callback.
    const Ref* owner = nullptr;
    std::string key;
    float interval = 0;
    /// Shared, so that a callback survives being replaced while it runs.
    std::shared_ptr<Callback> callback;
    bool isPaused = false;
    bool repeats = true;
    // A cancelled timer is no longer in `byOwner_` and waits in `timers_` to be swept.
    bool isCancelled = false;
    /// Carries the remainder over, so that the rate does not drift with the frame length.
    double waited = 0;
    // All the time since the last firing, which the callback is given; `waited` keeps only the
    // remainder.
    float sinceFiring = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Callbacks may own nodes, which call back here as they go.
    byOwner_.clear();
    // Moved out before being destroyed, so a call that comes back here finds an empty list and not
    // one half torn down.
    std::exchange(timers_, {});
    std::exchange(posted_, {});
}

void Scheduler::schedule(const Ref* owner, std::string_view key, float interval, Callback callback, bool paused) {
    // A repeating timer keeps its place in the order and its pause state too. One that fires once
    // is replaced instead.
    if (Timer* timer = find(owner, key); timer && timer->repeats) {
        timer->interval = interval;
        // A new object, not an assignment into the old one, which may be the callback running now.
        timer->callback = std::make_shared<Callback>(std::move(callback));
        return;
    }
    replace(owner, key, interval, std::move(callback), paused);
}

void Scheduler::scheduleOnce(const Ref* owner, std::string_view key, float delay, Callback callback, bool paused) {
    replace(owner, key, delay, std::move(callback), paused).repeats = false;
}

void Scheduler::unschedule(const Ref* owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) cancel(*timer);
}

void Scheduler::unscheduleAll(const Ref* owner) {
    // Takes the whole list out of the map first, so the owner has no timers from here on.
    if (auto entry = byOwner_.extract(owner)) {
        for (Timer* timer : entry.mapped()) timer->isCancelled = true;
    }
}

bool Scheduler::isScheduled(const Ref* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::setPaused(const Ref* owner, bool paused) {
    if (const auto entry = byOwner_.find(owner); entry != byOwner_.end()) {
        // Reaches only the timers that exist now; later ones get their state from the `paused`
        // argument.
        for (Timer* timer : entry->second) timer->isPaused = paused;
    }
}

void Scheduler::post(std::function<void()> function) {
    {
        const std::lock_guard lock(postedMutex_);
        if (std::this_thread::get_id() == mainThread_) {
            posted_.push_back(std::move(function));
        } else {
            // The place is asked for here because it belongs to the posting thread.
            incoming_.push_back({PendingWork::placeOnThisThread(), std::move(function)});
        }
    }
    postedChanged_.notify_all();
}

void Scheduler::admitPosted() {
    const std::lock_guard lock(postedMutex_);
    // Those of pending work change places among themselves; the others keep theirs, as they came.
    std::vector<std::size_t> ofWork;
    for (std::size_t index = 0; index < incoming_.size(); ++index)
        if (incoming_[index].place) ofWork.push_back(index);
    std::vector<std::size_t> inOrder = ofWork;
    // Stable, so several posts from one piece of work, which share a place, keep their order.
    // Posts with places 7, none and 3 are admitted as 3, none and 7.
    std::ranges::stable_sort(inOrder, {}, [this](std::size_t index) { return *incoming_[index].place; });
    std::vector<std::function<void()>> admitted(incoming_.size());
    for (std::size_t index = 0; index < incoming_.size(); ++index)
        if (!incoming_[index].place) admitted[index] = std::move(incoming_[index].function);
    for (std::size_t slot = 0; slot < ofWork.size(); ++slot)
        admitted[ofWork[slot]] = std::move(incoming_[inOrder[slot]].function);
    std::ranges::move(admitted, std::back_inserter(posted_));
    incoming_.clear();
}

bool Scheduler::waitForPosted(std::chrono::milliseconds limit) {
    std::unique_lock lock(postedMutex_);
    // The condition is checked before waiting as well, so an earlier post is not missed, and a
    // spurious wake-up does not end the wait.
    return postedChanged_.wait_for(lock, limit, [this] { return !posted_.empty() || !incoming_.empty(); });
}

void Scheduler::discardPosted() {
    // Destroyed outside the lock: what they hold may post in turn.
    std::vector<std::function<void()>> discarded;
    std::vector<Incoming> discardedIncoming;
    // Declared after both vectors, so it is released before they are destroyed.
    const std::lock_guard lock(postedMutex_);
    discarded.swap(posted_);
    discardedIncoming.swap(incoming_);
}

bool Scheduler::runPosted() {
    admitPosted();
    return runAdmitted();
}

bool Scheduler::runAdmitted() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(postedMutex_);
        // The batch is taken out whole, so functions can post without a deadlock, and what they
        // post waits for the next run.
        batch.swap(posted_);
    }
    for (const auto& function : batch) {
        // Calling an empty function would throw.
        if (function) function();
    }
    return !batch.empty();
}

void Scheduler::update(float seconds) {
    // Timers added by a callback wait for the next frame.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) advance(*timers_[i], seconds);
    // Only after the loop, which goes by index and may still be inside a timer's callback.
    sweep(timers_, [](const Timer& timer) { return timer.isCancelled; });
    // Comes after the timers, so what their callbacks post on the main thread runs in this same
    // frame.
    runAdmitted();
}

Scheduler::Timer* Scheduler::find(const Ref* owner, std::string_view key) const {
    const auto entry = byOwner_.find(owner);
    if (entry == byOwner_.end()) return nullptr;
    const auto timer = std::ranges::find(entry->second, key, &Timer::key);
    return timer == entry->second.end() ? nullptr : *timer;
}

Scheduler::Timer& Scheduler::replace(const Ref* owner, std::string_view key, float interval, Callback callback,
                                     bool paused) {
    auto timer = std::make_unique<Timer>(
        Timer{owner, std::string(key), interval, std::make_shared<Callback>(std::move(callback)), paused});
    // The old timer goes first, so an owner never has two listed under one key.
    unschedule(owner, key);
    byOwner_[owner].push_back(timer.get());
    // The reference stays valid when the vector grows, because the timers are held by pointer.
    return *timers_.emplace_back(std::move(timer));
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.isCancelled || timer.isPaused) return;
    timer.waited += seconds;
    timer.sinceFiring += seconds;
    if (timer.waited + Action::kTimeTolerance < timer.interval) return;

    // Firings missed in a long frame are not made up for.
    timer.waited -= timer.interval;
    // With an interval of 0.5, a wait of 0.6 carries 0.1 over, while 1.2 leaves 0.7, a whole
    // interval more, and is dropped to 0.
    if (timer.waited >= timer.interval) timer.waited = 0;
    // Cancelled before the callback runs, so the callback may schedule the same key again.
    if (!timer.repeats) cancel(timer);

    // The callback may let go of the last other reference to its owner.
    const RefPtr<const Ref> owner = timer.owner;
    const auto callback = timer.callback;
    // A node's update each frame that bobs or pulses it is a slow motion; one that fires now and then is drawn at once.
    const SlowStep step(owner.get(), timer.interval == 0 && timer.repeats);
    // Reset before the call, and the callback gets the full time, missed intervals included.
    if (*callback) (*callback)(std::exchange(timer.sinceFiring, 0));
}

void Scheduler::cancel(Timer& timer) {
    timer.isCancelled = true;
    // A timer not yet cancelled is always listed, so this lookup adds no entry.
    auto& siblings = byOwner_[timer.owner];
    std::erase(siblings, &timer);
    // Keeps owners without timers out of the map.
    if (siblings.empty()) byOwner_.erase(timer.owner);
}

}  // namespace engine
