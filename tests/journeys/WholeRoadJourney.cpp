#include <set>

#include "tests/journeys/harness/Holdings.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

/// The buttons that lead on, by a piece of their text or picture. Of those in reach, the first listed is taken.
constexpr const char* kWaysOn[] = {
    // Popups.
    "reviewing_button_later",
    "持っている\nチケットを使う",

    "受け取る",
    "物語の続きへ",
    "wear_clothes",
    "shop_item_button_use",
    "shop_item_button_purchase",
    "choice_route_1",
    "choice_route_2",
    "common_button_ok",
    "common_button_yes",
    "OK",
    "決定",
    "story_button_decide_partner",
    "購入する",
    "続きを読む",
    "新人ミッションへ",
    "あとで",
    "story_button_use_item",
    "story_button_go_ahead",
    "story_button_up_item",
    // The tutorial and the partner.
    "story_answer_selection",
    "avatar_button_change_clothes",
    "character_list_1_on",
    "chara/bar/partner",
    // The gates.
    "button_challenge",
    "try_purchase",
    "shop_avatar_button_point",
    "parameter_up_item",
    "buttonselect_route",
    // Between tickets.
    "mypage_button_story_",
    "common_button_close",
};

/// A player who knows nothing but what the screen shows.
class WholeRoad : public Journey {
protected:
    explicit WholeRoad(const char* preset = "new") : Journey(preset) {}

    void playUntil(const std::function<bool()>& isThere) {
        constexpr int kMostMovesInOneStep = 250;
        for (int moves = 0; !isThere(); ++moves) {
            if (const std::string now = storyStep(); step_ != now) {
                step_ = now;
                moves = 0;
                didReachStep();
            }
            if (moves > kMostMovesInOneStep) throw std::runtime_error("stuck at " + step_ + player.describeScreen());
            move();
        }
    }

    /// Empty until the account exists.
    std::string storyStep() {
        const Json step = server.account()["story"]["step"];
        return step.is_string() ? step.get<std::string>() : "";
    }
    bool isAtHomeAfterTutorial() { return storyStep() == "1-1" && player.screen() == Screen::MyPage; }

    std::function<void()> didReachStep = [] {};

private:
    void move() {
        const Json state = player.state();
        if (!state["dialog"].is_null()) {
            player.command("answer 0");
        } else if (state["screen"] == Screen::Title) {
            player.pressStart();
        } else if (player.isIdle()) {
            tapOn(state);
        }
        player.step(0.5);
    }

    void tapOn(const Json& state) {
        std::vector<Json> nodes = player.command("tree")["nodes"];
        // A popup keeps the touches from whatever lies under it.
        const auto isPopup = [](const Json& node) {
            return node["touch"] == true && node["class"].get<std::string>().find("Popup") != std::string::npos;
        };
        const auto popup = std::find_if(nodes.rbegin(), nodes.rend(), isPopup);
        const std::string kind = popup == nodes.rend() ? "" : "-" + (*popup)["class"].get<std::string>();
        nodes.erase(nodes.begin(), popup.base());
        const std::string sight = state["screen"].dump() + "-road" + kind;
        if (seen_.insert(sight).second) player.shot(sight);

        if (kind == "-PopupRegisterUser" && !std::exchange(hasName_, true)) return player.type("ロゼ");
        for (const std::string way : kWaysOn) {
            for (const Json& node : nodes) {
                if (node["text"] != way && node["image"].get<std::string>().find(way) == std::string::npos) continue;
                const std::vector<double> box = node["rect"];
                return player.tapAt(box[0] + box[2] / 2, box[1] + box[3] / 2);
            }
        }
        const bool isAside = state["screen"] == Screen::NewcomerTop || state["screen"] == Screen::LoginBonus;
        isAside && !player.sees("story_icon_tap") ? player.tap("navigation_button_mypage") : player.tapScreen();
    }

    std::string step_ = "none";
    std::set<std::string> seen_;
    bool hasName_ = false;
};

TEST_F(WholeRoad, ANewPlayerReadsFromTheTitleToAnEndingAndMakesAFriend) {
    player.launch();
    playUntil([&] { return player.screen() == Screen::RouteEnd; });
    EXPECT_EQ(server.account()["profile"]["nickname"], "ロゼ");
    EXPECT_EQ(server.account()["story"]["step"], "normal-end");
    EXPECT_THAT(differencesAfterRelaunch(player, server), testing::IsEmpty());

    // What the ending opened, the heart gacha's lesson among it, is played to its end at home.
    playUntil([&] {
        return player.screen() == Screen::MyPage && player.isIdle() && player.popups() == 0 &&
               !player.sees("tutorial_arrow") && !player.sees("story_icon_tap");
    });

    // Someone who plays too asks her, and once they are friends writes to her, and she greets back.
    constexpr double kRefreshSeconds = 21;
    const auto openFromHub = [&](const char* button, Screen screen) {
        player.tap(button);
        player.waitFor(screen);
        player.settle();
        player.hearGuide();
    };
    server.post("request", {{"from", "アデル"}});
    player.step(kRefreshSeconds);
    player.tap("navigation_button_friend");
    player.waitFor(Screen::FriendTop);
    player.settle();
    player.hearGuide();
    openFromHub("friend_top_button_received", Screen::RequestReceived);
    EXPECT_TRUE(player.sees("アデル"));
    player.tap("friend_request_button_check_all");
    player.tap("friend_request_button_agree_all");
    player.waitFor("まとめて承認しますか？");
    player.settle();
    player.tap("friend_request_button_approval");
    player.waitFor("まとめてフレンドになりました！");
    player.tap("common_button_ok");
    EXPECT_THAT(server.account()["friends"]["friends"], testing::SizeIs(1));

    server.post("message", {{"from", "アデル"}, {"text", "ようこそ王宮へ！"}});
    player.settle();
    player.tap("common_button_titlebar_back");
    player.waitFor(Screen::FriendTop);
    player.step(kRefreshSeconds);
    openFromHub("friend_top_button_message", Screen::Message);
    EXPECT_TRUE(player.sees("ようこそ王宮へ！"));
    player.tap("common_button_titlebar_back");
    player.waitFor(Screen::FriendTop);
    openFromHub("friend_top_button_list", Screen::FriendList);
    const int gold = server.account()["profile"]["gold"];
    player.tap("全員にあいさつする");
    player.waitFor("全員にまとめて\nあいさつしますか？");
    player.settle();
    player.tap("friend_list_button_greeting_1");
    player.waitFor("フレンド全員に\nあいさつしました!");
    player.tap("common_button_ok");
    EXPECT_GT(server.account()["profile"]["gold"], gold);
    EXPECT_THAT(differencesAfterRelaunch(player, server), testing::IsEmpty());
}

TEST_F(WholeRoad, TheTutorialSurvivesBeingKilledAtEveryStep) {
    didReachStep = [&] {
        player.kill();
        player.launch();
    };
    player.launch();
    playUntil([&] { return isAtHomeAfterTutorial(); });
    EXPECT_EQ(server.account()["profile"]["isTutorialFinished"], true);
}

class Route : public WholeRoad {
protected:
    Route() : WholeRoad("regular") {}
};

TEST_F(Route, SurvivesBeingKilledAtEveryGate) {
    didReachStep = [&] {
        const bool isTicket = std::isdigit(storyStep()[0]);
        if (isTicket) return;
        player.kill();
        player.launch();
    };
    server.patch({{"story", {{"step", "gacha-opened"}}}});
    player.launch();
    playUntil([&] { return player.screen() == Screen::RouteEnd; });
    EXPECT_EQ(storyStep(), "normal-end");
    EXPECT_THAT(differencesAfterRelaunch(player, server), testing::IsEmpty());
}

TEST_F(Route, RouteBAtItsHighestDegreeEndsWithHisGift) {
    server.patch({{"story", {{"step", "secret-ending"}, {"route", "b"}}},
                  {"profile", {{"partner", 7}, {"loveA", 100}, {"loveB", 100}}}});
    player.launch();
    playUntil([&] { return player.screen() == Screen::RouteEnd; });
    player.settle();
    EXPECT_THAT(server.account()["story"]["memories"]["7"]["endings"], testing::Contains("b3"));
    EXPECT_EQ(player.stack().back(), Screen::RouteEnd);
}

}  // namespace
}  // namespace journey
