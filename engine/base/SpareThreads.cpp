/*
 * Keeps a list of threads that each sleep on a `Hand` of their own until `run` puts a body in it.
 * `mutex` guards the list, and each hand's mutex guards its body. A thread leaves the list before
 * it gets work and runs one body, so it is not used again.
 */
#include "engine/base/SpareThreads.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::spareThreads {
namespace {

/// Where a waiting thread is handed its work.
struct Hand {
    std::mutex mutex;
    std::condition_variable_any given;
    std::function<void(std::stop_token)> body;
};

struct Waiting {
    std::jthread thread;
    std::shared_ptr<Hand> hand;
};

std::mutex mutex;
/// Those that wait for work. Any left at exit are stopped and joined.
std::vector<Waiting> waiting;

}  // namespace

void startAhead(int count) {
    const std::lock_guard lock(mutex);
    while (static_cast<int>(waiting.size()) < count) {
        // Shared with the thread, which still uses it after `run` has let go of its own reference.
        auto hand = std::make_shared<Hand>();
        std::jthread thread([hand](std::stop_token stop) {
            std::function<void(std::stop_token)> body;
            {
                std::unique_lock lock(hand->mutex);
                // False when a stop is requested while no body has been given: the thread then
                // ends without work.
                if (!hand->given.wait(lock, stop, [&] { return static_cast<bool>(hand->body); })) return;
                body = std::move(hand->body);
            }
            body(std::move(stop));
        });
        waiting.push_back({std::move(thread), std::move(hand)});
    }
}

std::jthread run(std::function<void(std::stop_token)> body) {
    std::unique_lock lock(mutex);
    if (waiting.empty()) return std::jthread(std::move(body));
    Waiting spare = std::move(waiting.back());
    waiting.pop_back();
    lock.unlock();
    {
        // Under the lock, so that the body cannot slip in between the thread's check and its
        // sleep, which would lose the wake-up.
        const std::lock_guard handing(spare.hand->mutex);
        spare.hand->body = std::move(body);
    }
    spare.hand->given.notify_one();
    return std::move(spare.thread);
}

}  // namespace engine::spareThreads
