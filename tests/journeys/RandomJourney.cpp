#include <fstream>
#include <iostream>
#include <random>

#include "tests/journeys/EventHomeAccess.h"
#include "tests/journeys/harness/Holdings.h"
#include "tests/journeys/harness/StatementLists.h"

namespace journey {
namespace {

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Plays at random, also while answers are pending, against a server that spoils one request in ten.
/// REVUDA_EVENTS and REVUDA_SEED set the length and the course of a run, and REVUDA_UNTIL (seconds since 1970) ends
/// it early; the screens and popups that it reaches are
/// added to the file REVUDA_REACHED, if that is set.
class RandomPlay : public Journey {
protected:
    explicit RandomPlay(const char* preset = "regular") : Journey(preset), random_(setting("REVUDA_SEED", 1)) {
        // Each run goes its own way, where the journeys that list the statements may not have gone.
        player.allowError(StatementLists::kUnlistedFault);
        // A run does not repeat by its seed, so what led to a failure is told from the game's own log.
        player.keepLog();
    }

    static int eventCount() { return setting("REVUDA_EVENTS", 450); }
    static bool isPastDeadline() {
        const int deadline = setting("REVUDA_UNTIL", 0);
        return deadline > 0 && std::time(nullptr) >= deadline;
    }
    int upTo(std::size_t limit) { return static_cast<int>(random_() % limit); }

    /// What the player owns and wears, with the dress of the event's fitting-room gate added half the time, and worn
    /// in place of her own dress half of that. At that gate itself she always owns it and wears it half the time, since
    /// only then can she pass the gate and see it cleared.
    Json withTheGateDress(bool isAtTheGate) {
        constexpr int kGateDress = 10503, kDressCategory = 105;
        Json wardrobe = server.account()["wardrobe"];
        const int roll = isAtTheGate ? upTo(2) : upTo(4);
        // Before the first launch the account has no wardrobe yet.
        if (roll >= 2 || !wardrobe.is_object()) return Json::object();
        auto has = [](const Json& list, int item) { return std::ranges::find(list, Json(item)) != list.end(); };
        if (!has(wardrobe["owned"], kGateDress)) wardrobe["owned"].push_back(kGateDress);
        if (roll == 0) {
            Json& room = wardrobe["room"];
            room.erase(std::remove_if(room.begin(), room.end(),
                                      [&](const Json& item) { return item.get<int>() / 100 == kDressCategory; }),
                       room.end());
            room.push_back(kGateDress);
        }
        return wardrobe;
    }

    /// Plays the running game and ends it; then relaunches it, and finds there all that the server holds.
    void play(int count) {
        playOnly(count);
        if (HasFatalFailure()) return;
        EXPECT_THAT(differencesAfterRelaunch(player, server), testing::IsEmpty());
        EXPECT_EQ(player.quit(), 0);
    }

    void playOnly(int count) {
        spoilRequests();
        for (int event = 0, unchanged = 0; event < count && !isPastDeadline(); ++event, ++played_) {
            const std::string before = appearance_;
            playOneEvent();
            unchanged = appearance_ == before ? unchanged + 1 : 0;
            ASSERT_LT(unchanged, kStuckAfter) << "at event " << event << player.describeScreen();
        }
        server.stopFailing();
        // A sanitizer reports leaks through the exit status.
        EXPECT_EQ(player.quit(), 0);
    }

    /// Shows how far a run got about.
    void TearDown() override {
        std::cout << "Played " << played_ << " events" << std::endl;
        std::cout << "Events by screen: " << Json(eventsByScreen_) << std::endl;
        std::cout << "Reached " << screens_.size() << " screens and " << popups_.size() << " popups: " << Json(screens_)
                  << " " << Json(popups_) << std::endl;
        if (const char* file = std::getenv("REVUDA_REACHED")) {
            std::ofstream reached(file, std::ios::app);
            for (const int screen : screens_) reached << "screen " << screen << "\n";
            for (const std::string& popup : popups_) reached << "popup " << popup << "\n";
        }
        Journey::TearDown();
    }

    /// So many events in a row that change nothing on the screen are a dead end.
    static constexpr int kStuckAfter = 300;

private:
    /// Something to tap, and what it is, to count the taps by.
    struct Spot {
        std::vector<int> rect;
        std::string key;
    };

    /// About one request in ten fails, arrives late or loses its answer. Only the game's own requests get a wrong
    /// answer: a picture that is not one is logged as an error, rightly.
    void spoilRequests() {
        constexpr double kRate = 0.0174;
        for (const char* kind : {"http", "lose", "cut", "late"})
            server.post(protocol::route::kFail, {{"kind", kind}, {"count", -1}, {"rate", kRate}, {"seconds", 0.05}});
        for (const char* kind : {"garbage", "refuse"})
            server.post(protocol::route::kFail,
                        {{"kind", kind}, {"match", "/api/"}, {"count", -1}, {"rate", kRate}, {"status", 500}});
    }

    void playOneEvent() {
        look();
        ++eventsByScreen_[state_["screen"].dump()];
        const std::string place = state_["screen"].dump() + " " + state_["popup_classes"].dump();
        ++eventsAt_[place];
        if (!lastAimedAt_.empty()) leadsTo_[std::exchange(lastAimedAt_, "")] = place;
        screens_.insert(state_["screen"].get<int>());
        const int roll = upTo(100);
        if (!state_["dialog"].is_null() && roll < 60) {
            player.command("answer " + std::to_string(upTo(state_["dialog"]["buttons"].size())));
        } else if (roll < 72) {
            player.command("tap " + aim() + " nowait");
        } else if (roll < 84) {
            player.command("tap " + anywhere() + " nowait");
        } else if (roll < 92) {
            player.command("drag " + aim() + " " + anywhere() + " 0.15 nowait");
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
        const Json before = std::exchange(state_, player.state());
        if (state_ == before && ++eventsSinceLook_ < kEventsPerLook) return;
        eventsSinceLook_ = 0;
        targets_.clear();
        topmost_ = 0;
        appearance_ = state_["stack"].dump() + state_["popups"].dump();
        const Json tree = player.command("tree");
        for (const Json& node : tree["nodes"]) {
            // A ticking clock is no sign of life.
            std::string text;
            std::ranges::remove_copy_if(node["text"].get<std::string>(), std::back_inserter(text),
                                        [](char c) { return c >= '0' && c <= '9'; });
            appearance_ += text;
            const std::string kind = node["class"];
            // A popup takes the touches from what lies under it.
            if (kind.find("Popup") != std::string::npos) {
                popups_.insert(kind);
                topmost_ = targets_.size();
            }
            if (node["touch"] != true) continue;
            const std::string image = node["image"];
            const Spot spot{node["rect"], state_["screen"].dump() + " " + kind + " " + image + " " + text};
            targets_.insert(targets_.end(), weightOf(state_["screen"], image), spot);
        }
    }

    /// Chance alone seldom reads on, since most of what a screen offers leads away from the story, so what leads into
    /// it counts as several targets: My Page's story buttons, the event home's buttons to its story, and the challenge
    /// on the event story's gates. The event home's count most, since the way back to it is long.
    static int weightOf(const Json& screen, const std::string& image) {
        struct Way {
            std::optional<Screen> screen;
            std::string_view image;
            int weight;
        };
        static const Way kWays[] = {
            {Screen::ScenarioEventMyPage, "mypage_button_story_", 24},
            {Screen::ScenarioEventMyPage, "scenario_event_top_menu_button_continue", 24},
            {std::nullopt, "mypage_button_story_", 8},
            {Screen::ScenarioEventStoryParameterCheck, "scenario_event_button_pink_1", 8},
            {Screen::ScenarioEventStoryAvatarCheck, "scenario_event_button_pink_1", 8},
        };
        const auto way = std::ranges::find_if(kWays, [&](const Way& way) {
            return (!way.screen || screen == *way.screen) && image.find(way.image) != std::string::npos;
        });
        return way == std::end(kWays) ? 1 : way->weight;
    }

    /// The middle of something that takes touches: half the time of what lies on top, half the time of what leads
    /// where the player has been least, so that she keeps finding new ways and goes on along them.
    std::string aim() {
        if (targets_.empty()) return anywhere();
        const Spot& spot =
            upTo(2) == 0 ? targets_[std::max(upTo(targets_.size()), upTo(targets_.size()))] : leastTravelled();
        ++tapsOf_[spot.key];
        lastAimedAt_ = spot.key;
        // Anywhere inside it but its rim, so that a list gets its rows tapped and not only the middle between them.
        const std::vector<int>& rect = spot.rect;
        auto within = [this](int start, int length) { return start + length / 10 + upTo(length * 8 / 10 + 1); };
        return std::to_string(within(rect[0], rect[2])) + " " + std::to_string(within(rect[1], rect[3]));
    }

    /// Of what lies on top, what has never been tapped, or else what last led to the screen or popup where the
    /// player has spent the fewest events, the least tapped of those.
    const Spot& leastTravelled() {
        const std::size_t first = std::min(topmost_, targets_.size() - 1);
        std::vector<std::size_t> least;
        std::pair fewest{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
        for (std::size_t index = first; index < targets_.size(); ++index) {
            const std::string& key = targets_[index].key;
            const auto destination = leadsTo_.find(key);
            const std::pair count{destination == leadsTo_.end() ? -1 : eventsAt_[destination->second], tapsOf_[key]};
            if (count < fewest) least.clear();
            if (count <= fewest) least.push_back(index);
            fewest = std::min(fewest, count);
        }
        return targets_[least[upTo(least.size())]];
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
    std::vector<Spot> targets_;
    /// The first of the targets that lie on the topmost popup, if any.
    std::size_t topmost_ = 0;
    std::map<std::string, int> tapsOf_;
    /// Where the last tap of each target led: a screen and its popups, as eventsAt_ counts them.
    std::map<std::string, std::string> leadsTo_;
    std::map<std::string, int> eventsAt_;
    std::string lastAimedAt_;
    std::string appearance_;
    int eventsSinceLook_ = 0;
    std::map<std::string, int> eventsByScreen_;
    int played_ = 0;
    std::set<int> screens_;
    std::set<std::string> popups_;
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

/// Chance alone seldom reads far enough to come to a gate or an ending, so the story is moved on to one for each leg
/// of a run. Each leg is long enough for a dead end to show.
class RandomPlayFromGateToGate : public RandomPlay {
protected:
    static constexpr int kEventsPerGate = 3 * kStuckAfter;

    /// `changes` prepares the account for each leg, and `enter` starts the game on it.
    void playLegs(const std::function<Json()>& changes, const std::function<void()>& enter) {
        for (int played = 0; played < eventCount() && !HasFailure() && !isPastDeadline(); played += kEventsPerGate) {
            const Json leg = changes();
            SCOPED_TRACE(leg.dump());
            server.patch(leg);
            enter();
            play(kEventsPerGate);
        }
    }
};

TEST_F(RandomPlayFromGateToGate, InTheStory) {
    constexpr const char* kGates[] = {"gacha-opened", "avatar-trial",  "letter",       "elegance",
                                      "viewpoint",    "turning-point", "enter-ending", "first-clear",
                                      "normal-end",   "secret-end",    "both-max",     "over"};
    int gate = upTo(std::size(kGates));
    playLegs(
        [&] {
            return Json{{"story", {{"step", kGates[gate++ % std::size(kGates)]}}},
                        {"profile",
                         {{"tickets", upTo(3)}, {"elegance", upTo(600)}, {"loveA", upTo(101)}, {"loveB", upTo(101)}}}};
        },
        [&] { player.start(); });
}

/// A player who has entered the sample event, from its home, with her partner's story at one of its gates. The
/// beauty of all her make-ups is as often enough for its beauty gate as not, and she has the dress of its fitting-room
/// gate now and then, sometimes on.
TEST_F(RandomPlayFromGateToGate, InTheEvent) {
    constexpr std::pair<const char*, const char*> kGates[] = {
        {"1-1", ""},          {"beauty-gate", ""}, {"avatar-gate", ""}, {"turning-point", ""},
        {"premier-end", "p"}, {"sweet-end", "s"},  {"over", "s"}};
    int gate = upTo(std::size(kGates));
    playLegs(
        [&] {
            const auto [step, route] = kGates[gate++ % std::size(kGates)];
            const bool isAtTheAvatarGate = step == std::string_view("avatar-gate");
            // Before the first launch the account has no wardrobe to add the gate's dress to.
            if (isAtTheAvatarGate && !server.account()["wardrobe"].is_object()) {
                player.start();
                EXPECT_EQ(player.quit(), 0);
            }
            const Json love = {{"1", {{"step", step}, {"route", route}}}};
            const Json event = {{"loves", love}, {"beauty", upTo(1200)}, {"totalBeauty", upTo(3000)}};
            return Json{{"eventStory", {{"events", {{"1", event}}}}},
                        {"wardrobe", withTheGateDress(isAtTheAvatarGate)}};
        },
        [&] { openEventHome(player, server); });
}

/// A regular player who has been to the heart gacha before, with points for a draw or a multi draw or not, goes from
/// My Page to her partner's first gacha (random play may have chosen another partner).
TEST_F(RandomPlayFromGateToGate, InTheGacha) {
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"gacha_first_access", true}};
    playLegs(
        [&] {
            return Json{{"profile", {{"gachaPoints", upTo(700)}, {"gold", upTo(3000)}}},
                        {"gacha", {{"hasFreeDraw", upTo(2) == 0}}}};
        },
        [&] {
            player.goHome();
            player.tap("mypage_button_gacha");
            player.waitFor(Screen::Gacha);
            // The first gacha of whoever is her partner by now.
            player.tap(Target("gacha/thumbnail/gacha_").nth(0));
            player.waitFor(Screen::GachaDetail);
        });
}

}  // namespace
}  // namespace journey
