// Prints, from the file that the journeys wrote with REVUDA_BUDGETS set, the worst that each screen type and popup
// cost on the main thread beside its budgets: the building, the 99th percentile of its frames and the most draw
// calls in one of them; and the most memory that the game held on it, beside its budget when the journeys played in
// windows. The screen types are the rows of the screen factory's table. It fails when any row is over a budget
// (REVUDA_BUDGET_SCALE scales them all), and ends by naming those rows.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tests/coverage/ScreenTable.h"
#include "tests/support/BudgetScale.h"

namespace {

const double kBuildMilliseconds = 50 * test::budgetScale();
const double kFrameMilliseconds = 2 * test::budgetScale();
const double kDrawCalls = 60 * test::budgetScale();
/// On any screen; counted only in windows, where the pictures are on the graphics driver all along.
const double kScreenMegabytes = 180 * test::budgetScale();
/// Fewer frames than this say little of a percentile.
constexpr int kEnoughFrames = 100;

struct Worst {
    double build = 0;
    std::string buildJourney;
    double frame = 0;
    std::string frameJourney;
    bool hasLongStay = false;
    int drawCalls = 0;
    std::string drawJourney;
    int frames = 0;
    double megabytes = 0;
    std::string memoryJourney;
    /// The worst of the stays too short to set the row's percentile once a long one has, which are then in effect
    /// their worst frame.
    double shortFrame = 0;
    int shortFrames = 0;
    std::string shortJourney;

    void add(const std::string& journey, double building, double p99, int draws, int counted, double resident) {
        if (building > build) std::tie(build, buildJourney) = std::pair(building, journey);
        const bool isLong = counted >= kEnoughFrames;
        if (isLong && !hasLongStay) frame = 0;
        if ((isLong || !hasLongStay) && p99 >= frame) std::tie(frame, frameJourney) = std::pair(p99, journey);
        if (!isLong && p99 > shortFrame)
            std::tie(shortFrame, shortFrames, shortJourney) = std::tuple(p99, counted, journey);
        hasLongStay = hasLongStay || isLong;
        if (draws > drawCalls) std::tie(drawCalls, drawJourney) = std::pair(draws, journey);
        frames += counted;
        if (resident > megabytes) std::tie(megabytes, memoryJourney) = std::pair(resident, journey);
    }
    bool isOverInMemory(bool isWindowed) const { return isWindowed && megabytes > kScreenMegabytes; }
    bool isOver(bool isWindowed) const {
        return build > kBuildMilliseconds || frame > kFrameMilliseconds || drawCalls > kDrawCalls ||
               isOverInMemory(isWindowed);
    }
    /// Whether a short stay went over while a long one sets the row's figure.
    bool isShortStayOver() const { return hasLongStay && shortFrame > kFrameMilliseconds; }
};

/// What each screen ("screen", type) or popup ("popup", class) cost at worst.
std::map<std::pair<std::string, std::string>, Worst> read(std::istream& in) {
    std::map<std::pair<std::string, std::string>, Worst> worst;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string journey, kind, what;
        double building, p99;
        int draws, frames;
        if (!std::getline(fields, journey, '\t') || !std::getline(fields, kind, '\t') ||
            !std::getline(fields, what, '\t') || !(fields >> building >> p99 >> draws >> frames))
            continue;
        // Files written before memory was counted have no such column.
        double megabytes = 0;
        fields >> megabytes;
        worst[{kind, what}].add(journey, building, p99, draws, frames, megabytes);
    }
    return worst;
}

const char* over(bool isOver) {
    return isOver ? "OVER" : "";
}

void printRow(const std::string& what, const Worst& worst, bool isWindowed) {
    std::printf("  %-48s %7.1f %-4s %6.2f %-4s %4d %-4s %7d %6.0f %-4s", what.c_str(), worst.build,
                over(worst.build > kBuildMilliseconds), worst.frame, over(worst.frame > kFrameMilliseconds),
                worst.drawCalls, over(worst.drawCalls > kDrawCalls), worst.frames, worst.megabytes,
                over(worst.isOverInMemory(isWindowed)));
    if (worst.isOver(isWindowed)) {
        const std::string& journey = worst.build > kBuildMilliseconds   ? worst.buildJourney
                                     : worst.frame > kFrameMilliseconds ? worst.frameJourney
                                     : worst.drawCalls > kDrawCalls     ? worst.drawJourney
                                                                        : worst.memoryJourney;
        std::printf("  %s", journey.c_str());
    }
    std::printf("\n");
}

void printHead(const char* what, bool isWindowed) {
    std::printf("\n  %-48s %12s %11s %9s %7s %6s\n", what, "build ms", "p99 ms", "draws", "frames", "MB");
    std::printf("  %-48s %12g %11g %9g", "budget", kBuildMilliseconds, kFrameMilliseconds, kDrawCalls);
    if (isWindowed) std::printf(" %14g", kScreenMegabytes);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const bool isWindowed = argc == 3 && argv[1] == std::string_view("--windowed");
    if (argc != 2 && !isWindowed) {
        std::cerr << "usage: revuda-journey-budgets [--windowed] FILE\n"
                     "  FILE is what the journeys wrote with REVUDA_BUDGETS=FILE, and --windowed says that they\n"
                     "  played in windows on a display (REVUDA_WINDOWED)\n";
        return 2;
    }
    const char* file = argv[argc - 1];
    std::ifstream in(file);
    if (!in) {
        std::cerr << "cannot read " << file << "\n";
        return 1;
    }
    const auto types = coverage::madeScreenTypes(std::filesystem::path(REVUDA_SOURCE_DIR) / "Classes");
    const auto worst = read(in);

    std::printf(
        "The main thread's work on each screen and popup that the journeys reached, %s, at its worst.\n"
        "Building is the longest of the frames in which it came to the front and the 9 after;\n"
        "the percentile is of all its frames but the first; a frame includes the input before it.\n",
        isWindowed ? "in real windows played in real time" : "headless");
    std::printf(isWindowed ? "MB is the most memory resident in one of its frames, the graphics driver's pictures "
                             "included.\n"
                           : "MB is the most memory resident in one of its frames; headless, pictures go to the "
                             "graphics driver only when a\n"
                             "screenshot is taken, so revuda-budgets, which draws every screen, measures memory "
                             "against its budgets.\n");
    std::vector<std::string> over;
    std::vector<std::string> unmeasured;
    printHead("screen type", isWindowed);
    for (const auto& [number, name] : types) {
        const std::string type = std::to_string(number) + " " + name;
        const auto found = worst.find({"screen", std::to_string(number)});
        if (found == worst.end()) {
            unmeasured.push_back(type);
            continue;
        }
        printRow(type, found->second, isWindowed);
        if (found->second.isOver(isWindowed)) over.push_back("screen " + type);
    }
    printHead("popup class", isWindowed);
    for (const auto& [what, figures] : worst) {
        if (what.first == "screen") continue;
        const std::string name = what.first == "popup" ? what.second : what.first + " " + what.second;
        printRow(name, figures, isWindowed);
        if (figures.isOver(isWindowed)) over.push_back(what.first == "popup" ? "popup " + name : name);
    }
    std::printf("\n%zu of %zu screen types measured, %zu rows over a budget; not measured:\n",
                types.size() - unmeasured.size(), types.size(), over.size());
    for (const std::string& type : unmeasured) std::printf("  %s\n", type.c_str());

    std::printf(
        "\nStays of fewer than %d frames whose percentile, in effect their worst frame, is over the budget while a\n"
        "longer stay sets the row above:\n",
        kEnoughFrames);
    for (const auto& [what, figures] : worst) {
        if (!figures.isShortStayOver()) continue;
        std::printf("  %-48s %6.2f ms over %d frames  %s\n", (what.first + " " + what.second).c_str(),
                    figures.shortFrame, figures.shortFrames, figures.shortJourney.c_str());
    }
    return test::sayRowsOver(over);
}
