#include "engine/base/PendingWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::condition_variable finished;
int count = 0;

}  // namespace

PendingWork::PendingWork() {
    const std::lock_guard lock(mutex);
    ++count;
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
    return finished.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [] { return count == 0; });
}

}  // namespace engine
