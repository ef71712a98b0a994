/*
 * Folds the meter's figures of several launches into one record per name, which the destructor
 * writes out at the end of the journey.
 */
#include "tests/journeys/harness/FrameBudgets.h"

#include <cstdlib>

#include "tests/journeys/harness/JourneyLines.h"

namespace journey {
namespace {

/// Fewer frames than this say little of a percentile.
constexpr int kEnoughFrames = 100;

}  // namespace

bool FrameBudgets::isWanted() {
    return std::getenv("REVUDA_BUDGETS") != nullptr;
}

void FrameBudgets::add(const nlohmann::json& answer) {
    for (const nlohmann::json& counted : answer.value("figures", nlohmann::json::array())) {
        Figures& figures = figures_[counted["name"].get<std::string>()];
        figures.buildMilliseconds = std::max(figures.buildMilliseconds, counted["build_ms"].get<double>());
        // A short stay counts only while no long one is known.
        const int frames = counted["frames"];
        const bool isLong = frames >= kEnoughFrames;
        // The first long stay discards what short ones left. Stays of 40 frames at 30 ms, 200 at
        // 12 ms and 50 at 45 ms give 30, then 0 and 12, and stay at 12, while the frames add up to
        // 290.
        if (isLong && !figures.hasLongStay) figures.frameMilliseconds = 0;
        if (isLong || !figures.hasLongStay)
            figures.frameMilliseconds = std::max(figures.frameMilliseconds, counted["frame_ms_p99"].get<double>());
        figures.hasLongStay = figures.hasLongStay || isLong;
        figures.drawCalls = std::max(figures.drawCalls, counted["draw_calls"].get<int>());
        figures.frames += frames;
        // An answer without this figure counts as 0 and leaves the maximum as it was.
        figures.megabytes = std::max(figures.megabytes, counted.value("resident_mb", 0.0));
    }
}

FrameBudgets::~FrameBudgets() {
    const char* file = std::getenv("REVUDA_BUDGETS");
    const std::string journey = currentJourney();
    // Outside a test there is no journey to name the lines after, so nothing is written.
    if (!file || journey.empty() || figures_.empty()) return;
    std::string lines;
    for (const auto& [name, figures] : figures_) {
        lines += journey + "\t" + name + "\t" + std::to_string(figures.buildMilliseconds) + "\t" +
                 std::to_string(figures.frameMilliseconds) + "\t" + std::to_string(figures.drawCalls) + "\t" +
                 std::to_string(figures.frames) + "\t" + std::to_string(figures.megabytes) + "\n";
    }
    appendLines(file, lines);
}

}  // namespace journey
