/*
 * Runs queued jobs in order on one thread, with the mutex released while a job runs, so that a job
 * may itself call `add`.
 */
#include "engine/base/BackgroundQueue.h"

#include "engine/base/SpareThreads.h"

namespace engine {

BackgroundQueue::BackgroundQueue() : thread_(spareThreads::run([this](const std::stop_token& stop) { work(stop); })) {}

void BackgroundQueue::add(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({{}, std::move(job)});
    hasJobs_.notify_one();
}

void BackgroundQueue::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (hasJobs_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        // Destroyed only after the lock is taken again below, so whatever the job still holds is
        // freed under the lock.
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        const PendingWork::Doing doing(job.pending);
        job.run();
        lock.lock();
    }
}

}  // namespace engine
