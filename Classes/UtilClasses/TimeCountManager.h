#pragma once

#include <ctime>
#include <map>
#include <mutex>
#include <string>

/// Named stopwatches of processor time, for analytics. Thread-safe.
class TimeCountManager {
public:
    static TimeCountManager* getInstance();

    /// A counter that is running already keeps its first start.
    void startTimeCounter(const std::string& name);
    /// In clock ticks; -1 when it is not running.
    std::clock_t getStartTime(const std::string& name);
    /// Stops the counter and gives its milliseconds; -1 when it is not running.
    int finishTimeCounter(const std::string& name);

private:
    std::mutex mutex_;
    std::map<std::string, std::clock_t> starts_;
};
