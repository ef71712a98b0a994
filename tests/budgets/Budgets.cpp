// Plays the real game against the real server, and prints what that costs beside the budgets.

#include <chrono>
#include <cstdio>

#include "tests/journeys/harness/Player.h"

namespace journey {
namespace {

constexpr double kScreenMilliseconds = 50;
constexpr double kFrameMilliseconds = 2;
constexpr double kDrawCalls = 60;

/// The screens that open without arguments, and that the back key leaves.
const std::pair<const char*, Screen> kScreens[] = {
    {"room", Screen::RoomTop},
    {"dress-up", Screen::AvatarChange},
    {"item box", Screen::ItemBoxTop},
    {"character list", Screen::CharacterList},
    {"newcomer board", Screen::NewcomerTop},
    {"login stamps", Screen::LoginBonus},
};

void report(const std::string& what, double measured, double budget, const char* unit) {
    std::printf("%-48s %8.1f %8.0f %-6s %s\n", what.c_str(), measured, budget, unit, measured > budget ? "OVER" : "");
    std::fflush(stdout);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A regular player's game, and the measurements on it.
class Meter {
public:
    void measureLaunch();
    void measureScreens();
    void measureScreenChanges();
    void measureStory();

private:
    /// Headless, only a screenshot draws.
    void draw() { player_.command("shot " + (folder_.path() / "frame.png").string()); }
    void reportFrames(const std::string& name);
    /// Opens the screen, and returns the longest that the main thread was busy with it in one go.
    double timeOpening(Screen screen);
    void goBack();

    test::TempFolder folder_;
    Server server_{"regular"};
    Player player_{server_};
};

void Meter::measureLaunch() {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const double launching = millisecondsOf([this] {
            player_.launch();
            player_.waitFor("top_button_start");
            draw();
        });
        // A second screenshot is all but entirely the writing of its file, which a window does not do.
        times.push_back(launching - millisecondsOf([this] { draw(); }));
        player_.kill();
    }
    std::ranges::sort(times);
    report("launch to the drawn title", times[times.size() / 2], 350, "ms");
}

void Meter::reportFrames(const std::string& name) {
    const Json stats = player_.command("stats");
    report(name + ": updating a frame, p99", stats["frame_ms_p99"], kFrameMilliseconds, "ms");
    report(name + ": draw calls", stats["draw_calls"], kDrawCalls, "");
}

double Meter::timeOpening(Screen screen) {
    double longest = millisecondsOf([&] { player_.command("open " + std::to_string(static_cast<int>(screen))); });
    while (player_.screen() != screen || !player_.isIdle()) {
        longest = std::max(longest, millisecondsOf([this] { player_.command("step 0.017 nowait"); }));
    }
    return longest;
}

void Meter::goBack() {
    player_.back();
    player_.waitFor(Screen::MyPage);
    player_.settle();
}

void Meter::measureScreens() {
    player_.goHome();
    reportFrames("My Page");
    for (const auto& [name, screen] : kScreens) {
        report(std::string(name) + ": building", timeOpening(screen), kScreenMilliseconds, "ms");
        player_.step(20);
        reportFrames(name);
        goBack();
    }
}

void Meter::measureScreenChanges() {
    const auto memoryAfter = [this](int changes) {
        for (int visit = 0; visit < changes / 2; ++visit) {
            player_.open(kScreens[visit % std::size(kScreens)].second);
            if (visit % 25 == 0) draw();
            goBack();
        }
        return player_.process().megabytes();
    };
    const double warm = memoryAfter(120);
    report("memory gained over 1,000 screen changes", memoryAfter(1000) - warm, 5, "MB");
}

void Meter::measureStory() {
    player_.goHome();
    player_.open(Screen::Story, {{"chapter_id", 101}, {"ticket_id", 10101}});
    double drawCalls = 0;
    for (int tap = 0; tap < 60 && player_.screen() == Screen::Story; ++tap) {
        player_.step(1.5);
        draw();
        drawCalls = std::max<double>(drawCalls, player_.command("stats")["draw_calls"]);
        player_.tapScreen();
    }
    report("story: updating a frame, p99", player_.command("stats")["frame_ms_p99"], kFrameMilliseconds, "ms");
    report("story: most draw calls", drawCalls, kDrawCalls, "");
    report("story: peak memory", player_.process().peakMegabytes(), 170, "MB");
}

}  // namespace
}  // namespace journey

int main() {
    std::printf("%-48s %8s %8s\n", "", "measured", "budget");
    try {
        journey::Meter meter;
        meter.measureLaunch();
        meter.measureStory();
        meter.measureScreens();
        meter.measureScreenChanges();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
