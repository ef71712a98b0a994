#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace journey {

/// With REVUDA_BUDGETS set, gathers what the game's frame meter counted on each screen and popup in every launch of a
/// journey, and adds it to the file that REVUDA_BUDGETS names, one line each, between tabs: the journey, "screen",
/// "popup" or "scene", the type or class, then the longest building in milliseconds, the 99th percentile of the
/// frames after the first in milliseconds, the most draw calls, the number of frames and the most resident memory in
/// megabytes. The figures of several launches give their worst, frames are added up, and a percentile of fewer than a
/// hundred frames counts only where no stay was longer.
class FrameBudgets {
public:
    static bool isWanted();

    ~FrameBudgets();

    /// Takes in the console's answer to `meter`.
    void add(const nlohmann::json& answer);

private:
    struct Figures {
        double buildMilliseconds = 0;
        double frameMilliseconds = 0;
        int drawCalls = 0;
        int frames = 0;
        double megabytes = 0;
        bool hasLongStay = false;
    };

    std::map<std::string, Figures> figures_;
};

}  // namespace journey
