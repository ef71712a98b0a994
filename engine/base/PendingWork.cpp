/*
 * Counts the live `PendingWork` objects under one mutex, numbers them in the order they were made,
 * and wakes waiters when the count falls to zero.
 */
#include "engine/base/PendingWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex mutex;
std::condition_variable finished;
int count = 0;
std::uint64_t made = 0;
thread_local std::optional<std::uint64_t> doing;

}  // namespace

PendingWork::PendingWork() {
    const std::lock_guard lock(mutex);
    ++count;
    // Numbers are not reused, so a lower place means earlier work.
    place_ = made++;
}

PendingWork::~PendingWork() {
    const std::lock_guard lock(mutex);
    if (--count == 0) finished.notify_all();
}

bool PendingWork::any() {
    const std::lock_guard lock(mutex);
    return count > 0;
}

bool PendingWork::waitUntilNone(double timeoutSeconds) {
    std::unique_lock lock(mutex);
    // False when time runs out with work still pending.
    return finished.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [] { return count == 0; });
}

// Keeps the former place so that nested `Doing` objects restore it in turn.
PendingWork::Doing::Doing(std::optional<std::uint64_t> place) : previous_(std::exchange(doing, place)) {}

PendingWork::Doing::~Doing() {
    doing = previous_;
}

std::optional<std::uint64_t> PendingWork::placeOnThisThread() {
    return doing;
}

}  // namespace engine
