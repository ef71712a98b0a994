#include <iostream>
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
class RandomPlay : public Journey {
protected:
    explicit RandomPlay(const char* preset = "regular") : Journey(preset), random_(setting("REVUDA_SEED", 1)) {}

    static int eventCount() { return setting("REVUDA_EVENTS", 600); }
    int upTo(std::size_t limit) { return static_cast<int>(random_() % limit); }

    /// Plays the running game, and ends it.
    void play(int count) {
        spoilRequests();
        for (int event = 0, unchanged = 0; event < count; ++event) {
            const std::string before = appearance_;
            playOneEvent();
            unchanged = appearance_ == before ? unchanged + 1 : 0;
            ASSERT_LT(unchanged, kStuckAfter) << "at event " << event << player.describeScreen();
        }
        // A sanitizer reports leaks through the exit status.
        EXPECT_EQ(player.quit(), 0);
        server.stopFailing();
    }

    /// Shows how far a run got about.
    void TearDown() override {
        std::cout << "Events by screen: " << Json(eventsByScreen_) << std::endl;
        Journey::TearDown();
    }

    /// So many events in a row that change nothing on the screen are a dead end.
    static constexpr int kStuckAfter = 300;

private:
    void spoilRequests() {
        for (const char* kind : {"http", "lose", "late"}) {
            server.post("fail", {{"kind", kind}, {"count", -1}, {"rate", 0.035}, {"seconds", 0.05}});
        }
    }

    void playOneEvent() {
        look();
        ++eventsByScreen_[state_["screen"].dump()];
        const int roll = upTo(100);
        if (!state_["dialog"].is_null() && roll < 60) {
            player.command("answer " + std::to_string(upTo(state_["dialog"]["buttons"].size())));
        } else if (roll < 72) {
            player.command("tap " + aim());
        } else if (roll < 84) {
            player.command("tap " + anywhere());
        } else if (roll < 92) {
            player.command("drag " + aim() + " " + anywhere() + " 0.15");
        } else if (roll < 97) {
            // At the root of My Page the back key would end the game.
            if (state_["stack"] != Json::array({Screen::MyPage}) || state_["popups"] != 0) player.command("back");
        } else if (roll < 99) {
            typeIfAsked();
        } else {
            const int seconds = upTo(10) == 0 ? 90'000 : 30;
            server.advance(seconds);
            player.command("background " + std::to_string(seconds));
        }
        player.command(upTo(4) == 0 ? "step 0.05 nowait" : upTo(3) == 0 ? "step 1" : "step 0.25");
    }

    std::string anywhere() { return std::to_string(upTo(640)) + " " + std::to_string(upTo(1136)); }

    /// Listing the nodes costs more than an event does, so the last list serves a few times while the state is the
    /// same.
    void look() {
        constexpr int kEventsPerLook = 4;
        constexpr int kStoryButtonWeight = 8;
        const Json before = std::exchange(state_, player.state());
        if (state_ == before && ++eventsSinceLook_ < kEventsPerLook) return;
        eventsSinceLook_ = 0;
        targets_.clear();
        appearance_ = state_["stack"].dump() + state_["popups"].dump();
        const Json tree = player.command("tree");
        for (const Json& node : tree["nodes"]) {
            // A ticking clock is no sign of life.
            std::ranges::remove_copy_if(node["text"].get<std::string>(), std::back_inserter(appearance_),
                                        [](char c) { return c >= '0' && c <= '9'; });
            if (node["touch"] != true) continue;
            const bool leadsToStory =
                node["image"].get<std::string>().find("mypage_button_story_") != std::string::npos;
            targets_.insert(targets_.end(), leadsToStory ? kStoryButtonWeight : 1, node["rect"]);
        }
    }

    /// The middle of something that takes touches; more often of what lies on top.
    std::string aim() {
        if (targets_.empty()) return anywhere();
        const auto& rect = targets_[std::max(upTo(targets_.size()), upTo(targets_.size()))];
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

    std::mt19937 random_;
    Json state_;
    std::vector<std::vector<int>> targets_;
    std::string appearance_;
    int eventsSinceLook_ = 0;
    std::map<std::string, int> eventsByScreen_;
};

class RandomPlayOfNewcomer : public RandomPlay {
protected:
    RandomPlayOfNewcomer() : RandomPlay("new") {}
};

TEST_F(RandomPlayOfNewcomer, FromTheFirstLaunch) {
    player.launch();
    play(eventCount());
}

TEST_F(RandomPlay, FromTheTitle) {
    player.launch();
    play(eventCount());
}

/// Chance alone seldom reads far enough to come to a gate or an ending. Each leg is long enough for a dead end to
/// show.
TEST_F(RandomPlay, FromGateToGate) {
    constexpr int kEventsPerGate = 3 * kStuckAfter;
    constexpr const char* kGates[] = {"gacha-opened", "avatar-trial",  "letter",       "elegance",
                                      "viewpoint",    "turning-point", "enter-ending", "first-clear",
                                      "normal-end",   "secret-end",    "both-max",     "over"};
    for (int played = 0, gate = upTo(std::size(kGates)); played < eventCount() && !HasFailure();
         played += kEventsPerGate) {
        const Json changes = {
            {"story", {{"step", kGates[gate++ % std::size(kGates)]}}},
            {"profile", {{"tickets", upTo(3)}, {"elegance", upTo(600)}, {"loveA", upTo(101)}, {"loveB", upTo(101)}}}};
        SCOPED_TRACE(changes.dump());
        server.patch(changes);
        player.start();
        play(kEventsPerGate);
    }
}

}  // namespace
}  // namespace journey
