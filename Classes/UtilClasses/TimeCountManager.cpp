/*
 * Keeps the start tick of each named counter in one map behind one mutex; finishing a counter
 * takes its entry out, so the same name can then be started afresh.
 */
#include "UtilClasses/TimeCountManager.h"

TimeCountManager* TimeCountManager::getInstance() {
    static auto* instance = new TimeCountManager();
    return instance;
}

void TimeCountManager::startTimeCounter(const std::string& name) {
    const std::lock_guard lock(mutex_);
    starts_.try_emplace(name, std::clock());
}

std::clock_t TimeCountManager::getStartTime(const std::string& name) {
    const std::lock_guard lock(mutex_);
    return starts_.contains(name) ? starts_[name] : -1;
}

int TimeCountManager::finishTimeCounter(const std::string& name) {
    const std::lock_guard lock(mutex_);
    const auto entry = starts_.extract(name);
    // With CLOCKS_PER_SEC at 1000000, 2500 ticks divided by 1000 give 2 ms.
    return entry ? static_cast<int>((std::clock() - entry.mapped()) / (CLOCKS_PER_SEC / 1000)) : -1;
}
