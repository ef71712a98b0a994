#include <random>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Plays at random, also while answers are pending, against a server that spoils one request in ten.
/// REVUDA_EVENTS and REVUDA_SEED set the length and the course of a run.
class RandomPlay : public Journey, public testing::WithParamInterface<const char*> {
protected:
    /// So many events in a row that change nothing on the screen are a dead end.
    static constexpr int kStuckAfter = 300;

    RandomPlay() : Journey(GetParam()), random_(setting("REVUDA_SEED", 1)) {}

    void spoilRequests() {
        for (const char* kind : {"http", "lose", "late"}) {
            server.post("fail", {{"kind", kind}, {"count", -1}, {"rate", 0.035}, {"seconds", 0.05}});
        }
    }

    /// Returns what was on the screen before.
    std::string playOneEvent() {
        const Json state = player.state();
        const Json nodes = player.command("tree")["nodes"];
        const int roll = upTo(100);
        if (!state["dialog"].is_null() && roll < 60) {
            player.command("answer " + std::to_string(upTo(state["dialog"]["buttons"].size())));
        } else if (roll < 72) {
            player.command("tap " + aim(nodes));
        } else if (roll < 84) {
            player.command("tap " + anywhere());
        } else if (roll < 92) {
            player.command("drag " + aim(nodes) + " " + anywhere() + " 0.15");
        } else if (roll < 97) {
            // At the root of My Page the back key would end the game.
            if (state["stack"] != Json::array({Screen::MyPage}) || state["popups"] != 0) player.command("back");
        } else if (roll < 99) {
            typeIfAsked();
        } else {
            const int seconds = upTo(10) == 0 ? 90'000 : 30;
            server.advance(seconds);
            player.command("background " + std::to_string(seconds));
        }
        player.command(upTo(4) == 0 ? "step 0.05 nowait" : upTo(3) == 0 ? "step 1" : "step 0.25");
        return appearanceOf(state, nodes);
    }

private:
    int upTo(std::size_t limit) { return static_cast<int>(random_() % limit); }
    std::string anywhere() { return std::to_string(upTo(640)) + " " + std::to_string(upTo(1136)); }

    /// The middle of something that takes touches; more often of what lies on top.
    std::string aim(const Json& nodes) {
        std::vector<std::vector<int>> targets;
        for (const Json& node : nodes) {
            if (node["touch"] == true) targets.push_back(node["rect"]);
        }
        if (targets.empty()) return anywhere();
        const auto& rect = targets[std::max(upTo(targets.size()), upTo(targets.size()))];
        return std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] / 2);
    }

    void typeIfAsked() {
        constexpr const char* kTexts[] = {"リリア", "アンナ", "ながすぎるなまえです", "😀", " "};
        try {
            player.command(std::string("type ") + kTexts[upTo(std::size(kTexts))]);
        } catch (const std::runtime_error&) {
            // Mostly there is no field to type in.
            if (!player.isRunning()) throw;
        }
    }

    static std::string appearanceOf(const Json& state, const Json& nodes) {
        std::string appearance = state["stack"].dump() + state["popups"].dump();
        for (const Json& node : nodes) appearance += node["text"].get<std::string>();
        return appearance;
    }

    std::mt19937 random_;
};

TEST_P(RandomPlay, NeitherCrashesNorGetsStuck) {
    player.launch();
    spoilRequests();
    std::string appearance;
    for (int event = 0, unchanged = 0, count = setting("REVUDA_EVENTS", 600); event < count; ++event) {
        const std::string before = std::exchange(appearance, playOneEvent());
        unchanged = appearance == before ? unchanged + 1 : 0;
        ASSERT_LT(unchanged, kStuckAfter) << "at event " << event << player.describeScreen();
    }
    // A sanitizer reports leaks through the exit status.
    EXPECT_EQ(player.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Accounts, RandomPlay, testing::Values("new", "regular"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace journey
