#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/PendingWork.h"

namespace engine {

/// Runs jobs one after another on a thread of its own. Each counts as pending work until it has run.
class BackgroundQueue {
public:
    BackgroundQueue();
    void add(std::function<void()> job);

private:
    struct Job {
        PendingWork pending;
        std::function<void()> run;
    };

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasJobs_;
    std::deque<Job> jobs_;
    std::jthread thread_;
};

}  // namespace engine
