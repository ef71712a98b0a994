#include "tests/journeys/EventHomeAccess.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr char kStoryButton[] = "mypage_button_story_";
constexpr char kTap[] = "common_button_tap";
constexpr char kChallenge[] = "クイーンミッションチャレンジ！";
constexpr char kHome[] = "scenario_event_story_button_mypage";
constexpr char kMakeUp[] = "scenario_event_minigame_button_makeup.png";
constexpr char kOnceMore[] = "scenario_event_minigame_button_makeup_again";
constexpr char kMakeUpPartner[] = "scenario_event_minigame_result_production_background";
constexpr char kPremier[] = "プレミアEND\nルート開始";
constexpr char kConfirm[] = "このルートでよろしいですか？";
constexpr int kFirstGatePresent = 62, kAnyEndPresent = 63, kPremierGift = 108, kGateDress = 10503;

/// A regular player in the sample event with レオンハルト, whose story waits at its beauty gate, 300 short of it.
class EventStory : public Journey {
protected:
    void reach(const std::string& step, const std::string& route = "") {
        server.patch({{"eventStory", {{"events", {{"1", {{"loves", {{"1", {{"step", step}, {"route", route}}}}}}}}}}}});
    }
    void setBeauty(int own, int total) {
        server.patch({{"eventStory", {{"events", {{"1", {{"beauty", own}, {"totalBeauty", total}}}}}}}});
    }
    Json event() { return server.account()["eventStory"]["events"]["1"]; }
    std::string step() { return event()["loves"]["1"]["step"]; }
    int waiting(int presentId) {
        int count = 0;
        const Json account = server.account();
        for (const Json& present : account["presents"]["waiting"]) count += present["presentId"] == presentId;
        return count;
    }
    /// Through the event list and the router to the event's home.
    void openTheHome() { openEventHome(player, server); }
    void reopenTheHome() { reopenEventHome(player); }
    /// The story button, whose picture tells whether a gate waits.
    void tapStory() {
        // After an END, the home offers its epilogue once on arrival.
        if (player.popups() > 0) {
            player.tap("common_button_close");
            player.waitUntil("the offer to close", [this] { return player.popups() == 0; });
        }
        player.tap(player.sees(kStoryButton) ? kStoryButton : "scenario_event_top_menu_button_continue");
    }
    /// Sits through a fanfare or a celebration and taps on.
    /// Taps through the story on screen until it has gone, or its report has failed.
    void readToTheEnd() {
        player.waitFor(Screen::Story);
        player.waitUntil("the end of the story", [this] {
            if (player.screen() != Screen::Story || player.hasDialog()) return true;
            player.sees("common_button_ok") ? player.tap("common_button_ok") : player.tapScreen();
            player.step(1);
            return false;
        });
    }
    /// Reads ticket after ticket, going on from the end of each, until the story reaches `screen`.
    void readOnTo(Screen screen) {
        for (;;) {
            readToTheEnd();
            player.waitUntil("the next stop", [this] {
                player.settle();
                return player.screen() != Screen::Story;
            });
            if (player.screen() != Screen::ScenarioEventStoryTicketEnd) break;
            player.settle();
            player.tap("scenario_event_top_menu_button_continue");
            player.waitFor(Screen::Story);
        }
        player.waitFor(screen);
    }
    /// Makes up `times` times on the make-up game, from its top.
    void makeUp(int times) {
        player.waitFor(Screen::ScenarioEventMiniGame);
        for (int round = 0; round < times; ++round) {
            if (round > 0) player.tap(kOnceMore);
            player.waitFor(kMakeUp);
            player.settle();
            player.tap(kMakeUp);
            player.waitFor(kMakeUpPartner);
            player.step(2);
            player.tap(kMakeUpPartner);
            player.waitFor(kOnceMore);
            player.step(2);
        }
    }
    /// The game dies without warning, and the player comes back to the event's home.
    void killAndComeBack() {
        player.kill();
        player.goHome();
        reopenTheHome();
    }
    /// Opens each reward popup that the chain shows and presses its OK.
    void takeRewards(const std::string& title, int count, const std::string& name) {
        for (int shown = 0; shown < count; ++shown) {
            player.waitFor(title);
            player.settle();
            if (shown == 0) player.shot(name);
            player.tap("OK");
            player.step(1);
        }
    }
};

TEST_F(EventStory, AReadTicketTellsTheEpisodeAndContinuesWithTheNext) {
    reach("3-2");
    openTheHome();
    // A report of the ticket that is given up leads back to the event, and the ticket is read again.
    tapStory();
    server.fail("eventCompleteticket");
    readToTheEnd();
    player.answer("キャンセル");
    player.waitFor(Screen::ScenarioEventMyPage);
    EXPECT_EQ(step(), "3-2");
    player.settle();
    tapStory();
    player.waitFor(Screen::Story);
    player.shot("150-event-ticket");
    readToTheEnd();
    player.waitFor(Screen::ScenarioEventStoryTicketEnd);
    player.settle();
    player.shot("371-ticket-end");
    EXPECT_TRUE(player.sees("レオンハルト\n第 3 話（2/5）"));
    EXPECT_TRUE(player.sees("を読み終えました"));
    EXPECT_EQ(step(), "3-3");

    // A failed request for the next ticket leaves the screen as it was.
    server.fail("eventNextticket");
    player.tap("scenario_event_top_menu_button_continue");
    player.answer("キャンセル");
    player.settle();
    EXPECT_EQ(player.screen(), Screen::ScenarioEventStoryTicketEnd);
    player.tap("scenario_event_top_menu_button_continue");
    player.waitFor(Screen::Story);
    EXPECT_EQ(server.sent("eventNextticket").back()["event_mst_id"], 1);
}

TEST_F(EventStory, TheBeautyGateWaitsForTheTotalBeautyAndItsRewardComesOnce) {
    openTheHome();
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryParameterCheck, "363-entry");
    player.waitFor(Screen::ScenarioEventStoryParameterCheck);
    player.settle();
    player.shot("364-short");
    EXPECT_TRUE(player.sees("総合ビューティーをあと300あげよう♪"));
    EXPECT_TRUE(player.sees("初回クイーンミッションクリアで...♪"));
    EXPECT_FALSE(player.sees(kChallenge));

    // Made up to enough, the player comes back through the event's home.
    server.patch({{"profile", {{"stamina", 100}}}, {"eventMakeup", {{"queued", {true, true, true}}}}});
    player.tap("scenario_event_story_button_makeup");
    makeUp(3);
    // Three excellent make-ups of 120, doubled by the opening fever that still runs.
    EXPECT_EQ(event()["totalBeauty"], 1920);
    player.back();
    player.waitFor(Screen::MyPage);
    reopenTheHome();
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryParameterCheck, "363-entry-again");
    player.waitFor(Screen::ScenarioEventStoryParameterCheck);
    player.settle();
    player.shot("364-achieved");
    EXPECT_TRUE(
        player.sees("物語の続きを読むには、一定の\nビューティーが必要らしい。あ？もう達成しているみたいだな。"));
    player.tap(kChallenge);
    // A next ticket that is given up leaves the celebration, whose tap asks again.
    server.fail("eventNextticket");
    player.watchProduction(Screen::ScenarioEventStoryParaCheckClearPerformance, "365-clear");
    takeRewards("はじめの試練のごほうび獲得！", 1, "365-reward");
    player.answer("キャンセル");
    player.settle();
    EXPECT_EQ(player.screen(), Screen::ScenarioEventStoryParaCheckClearPerformance);
    EXPECT_EQ(player.popups(), 0);
    player.tap(kTap);
    player.waitFor(Screen::Story);
    EXPECT_EQ(waiting(kFirstGatePresent), 1);
    EXPECT_EQ(step(), "2-1");
}

TEST_F(EventStory, TheAvatarGateSendsThePlayerToTheFittingRoomAndPassesOnceTheDressIsWorn) {
    reach("avatar-gate");
    openTheHome();
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryAvatarCheck, "366-entry");
    player.waitFor(Screen::ScenarioEventStoryAvatarCheck);
    player.settle();
    player.shot("367-not-owned");
    EXPECT_TRUE(player.sees("白薔薇の夜会ドレス"));
    EXPECT_TRUE(player.sees("400"));
    EXPECT_FALSE(player.sees(kChallenge));

    player.tap("shop_avatar_button_purchase_by_point");
    player.waitFor(Screen::FittingRoom);
    player.settle();
    player.shot("091-event-gate");
    player.tap("shop_avatar_button_point");
    player.tap("wear_clothes");
    player.waitFor("物語の続きへ");
    player.tap("common_button_back_1");
    player.waitFor(Screen::ScenarioEventStoryAvatarCheck);
    player.settle();
    player.shot("367-worn");
    player.tap(kChallenge);
    player.watchProduction(Screen::ScenarioEventStoryAvatarCheckClearPerformance, "368-clear");
    player.waitFor(Screen::Story);
    EXPECT_EQ(step(), "3-1");
}

TEST_F(EventStory, PremierOpensWithEnoughOwnBeautyAndItsEndLightsUpAfterItsRewards) {
    reach("turning-point");
    setBeauty(1999, 3000);
    openTheHome();
    tapStory();
    player.waitFor(Screen::ScenarioEventStoryTurningPoint);
    player.settle();
    player.shot("370-locked");
    EXPECT_TRUE(player.sees("自分ビューティーをあと1あげると\nプレミアENDにも進めます！"));
    player.tap(kPremier);
    player.step(1);
    EXPECT_EQ(player.popups(), 0);
    // The Sweet END asks first, and may be given up.
    player.tap("スウィートEND\nルート開始");
    player.waitFor(kConfirm);
    player.tap("やっぱりやめる");
    player.step(1);
    EXPECT_EQ(player.popups(), 0);

    // The way home goes there even when its refresh fails.
    setBeauty(2000, 3000);
    server.fail("eventStoryStatus");
    player.tap(kHome);
    player.waitFor(Screen::ScenarioEventMyPage);
    player.settle();
    tapStory();
    player.waitFor(Screen::ScenarioEventStoryTurningPoint);
    player.settle();
    player.shot("370-open");
    player.tap(kPremier);
    player.waitFor(kConfirm);
    player.settle();
    player.shot("370-confirm");
    // A failed choice keeps the popup to confirm again.
    server.fail("eventCompletemission");
    player.tap("このエンドに進む");
    player.answer("キャンセル");
    player.settle();
    EXPECT_TRUE(player.sees(kConfirm));
    player.tap("このエンドに進む");
    player.waitFor(Screen::Story);
    EXPECT_EQ(server.sent("eventCompletemission").back()["route_type"], "p");

    readToTheEnd();
    player.waitFor(Screen::ScenarioEventStoryRouteEnd);
    takeRewards("エンドクリア記念獲得！", 1, "369-reward");
    takeRewards("プレミアENDの贈り物獲得！", 1, "369-gift");
    player.step(2);
    player.shot("369-end");
    EXPECT_TRUE(player.sees("レオンハルトプレミアエンドクリア"));
    EXPECT_TRUE(player.sees("イベントフレンド上限が[2]増えました！"));
    EXPECT_THAT(player.find("premier_on"), SizeIs(1));
    EXPECT_EQ(waiting(kAnyEndPresent), 1);
    player.tap("新しい物語を始める");
    player.waitFor(Screen::ScenarioEventProgress);
    player.settle();
    player.shot("361-after-end");
}

TEST_F(EventStory, AGameKilledAtEveryGateGoesOnWhereItWasWithEachRewardOnce) {
    player.leaveShots({"363-entry", "366-entry"});
    // Killed on the celebration, after the gate was passed and before its rewards were seen.
    setBeauty(900, 1500);
    openTheHome();
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryParameterCheck, "363-entry");
    player.tap(kChallenge);
    player.waitFor(Screen::ScenarioEventStoryParaCheckClearPerformance);
    player.kill();
    player.goHome();
    reopenTheHome();
    tapStory();
    player.waitFor(Screen::Story);
    EXPECT_EQ(step(), "2-1");
    EXPECT_EQ(waiting(kFirstGatePresent), 1);

    // Killed in the fitting room's gate, once the dress is worn.
    reach("avatar-gate");
    server.patch({{"wardrobe", {{"owned", {kGateDress}}, {"room", {kGateDress}}}}});
    player.kill();
    player.goHome();
    reopenTheHome();
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryAvatarCheck, "366-entry");
    player.tap(kChallenge);
    player.waitFor(Screen::ScenarioEventStoryAvatarCheckClearPerformance);
    player.kill();
    player.goHome();
    reopenTheHome();
    tapStory();
    player.waitFor(Screen::Story);
    EXPECT_EQ(step(), "3-1");

    // Killed at the END, before its screen: the rewards are in the box once, and the story is over.
    reach("sweet-end", "s");
    player.kill();
    player.goHome();
    reopenTheHome();
    tapStory();
    readToTheEnd();
    player.waitFor(Screen::ScenarioEventStoryRouteEnd);
    player.kill();
    player.goHome();
    reopenTheHome();
    tapStory();
    player.waitFor(Screen::ScenarioEventProgress);
    EXPECT_EQ(step(), "over");
    EXPECT_EQ(waiting(kAnyEndPresent), 1);
    EXPECT_EQ(waiting(kFirstGatePresent), 1);
}

TEST_F(EventStory, BothEndsAreReadByTapsWithTheGameKilledAtEveryGateAndEachRewardComesOnce) {
    player.leaveShots({"363-entry", "363-entry-again", "366-entry"});
    server.patch({{"profile", {{"stamina", 100}}}, {"eventMakeup", {{"queued", std::vector<bool>(10, true)}}}});
    openTheHome();

    // The beauty gate: made up to enough, passed, and killed on its celebration.
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryParameterCheck, "363-entry");
    player.waitFor(Screen::ScenarioEventStoryParameterCheck);
    player.tap("scenario_event_story_button_makeup");
    makeUp(3);
    player.back();
    player.waitFor(Screen::MyPage);
    reopenTheHome();
    tapStory();
    player.watchProduction(Screen::ScenarioEventStoryEntryParameterCheck, "363-entry-again");
    player.tap(kChallenge);
    player.waitFor(Screen::ScenarioEventStoryParaCheckClearPerformance);
    killAndComeBack();
    tapStory();

    // The avatar gate: the dress bought and worn in the fitting room, which passes the gate; killed on its celebration.
    readOnTo(Screen::ScenarioEventStoryEntryAvatarCheck);
    player.watchProduction(Screen::ScenarioEventStoryEntryAvatarCheck, "366-entry");
    player.tap("shop_avatar_button_purchase_by_point");
    player.waitFor(Screen::FittingRoom);
    player.tap("shop_avatar_button_point");
    player.tap("wear_clothes");
    player.tap("物語の続きへ");
    player.waitFor(Screen::ScenarioEventStoryAvatarCheckClearPerformance);
    killAndComeBack();
    tapStory();

    // The turning point, killed before the choice and chosen on the way back: the Sweet END.
    readOnTo(Screen::ScenarioEventStoryTurningPoint);
    killAndComeBack();
    tapStory();
    player.waitFor(Screen::ScenarioEventStoryTurningPoint);
    player.tap("スウィートEND\nルート開始");
    player.tap("このエンドに進む");
    readOnTo(Screen::ScenarioEventStoryRouteEnd);
    takeRewards("エンドクリア記念獲得！", 1, "369-sweet");
    killAndComeBack();

    // Met again from the start, he is followed through gates that are passed at once, to the Premier END.
    tapStory();
    player.waitFor(Screen::ScenarioEventProgress);
    player.tap("レオンハルトと過ごす");
    player.tap("この物語を進める");
    readOnTo(Screen::ScenarioEventStoryEntryParameterCheck);
    player.watchProduction(Screen::ScenarioEventStoryEntryParameterCheck, "363-second");
    player.waitFor(Screen::ScenarioEventStoryParameterCheck);
    player.settle();
    player.shot("364-second");
    EXPECT_FALSE(player.sees("初回クイーンミッションクリアで...♪"));
    player.tap(kChallenge);
    player.watchProduction(Screen::ScenarioEventStoryParaCheckClearPerformance, "365-second");
    readOnTo(Screen::ScenarioEventStoryEntryAvatarCheck);
    player.watchProduction(Screen::ScenarioEventStoryEntryAvatarCheck, "366-second");
    player.tap(kChallenge);
    player.watchProduction(Screen::ScenarioEventStoryAvatarCheckClearPerformance, "368-second");
    readOnTo(Screen::ScenarioEventStoryTurningPoint);
    server.patch({{"profile", {{"stamina", 100}}}});
    player.tap("scenario_event_story_button_makeup");
    makeUp(5);
    // Out of stamina, the player takes one of her potions.
    player.tap(kOnceMore);
    player.waitFor(kMakeUp);
    player.settle();
    player.tap(kMakeUp);
    player.tap("story_button_use_item");
    player.tap("shop_item_button_use");
    player.tap("shop_item_button_back_makeup");
    player.settle();
    makeUp(2);
    player.back();
    player.waitFor(Screen::MyPage);
    reopenTheHome();
    tapStory();
    player.waitFor(Screen::ScenarioEventStoryTurningPoint);
    player.tap(kPremier);
    player.tap("このエンドに進む");
    readOnTo(Screen::ScenarioEventStoryRouteEnd);
    takeRewards("エンドクリア記念獲得！", 1, "369-premier");
    takeRewards("プレミアENDの贈り物獲得！", 1, "369-premier-gift");
    player.tap("新しい物語を始める");
    player.waitFor(Screen::ScenarioEventProgress);

    EXPECT_EQ(waiting(kFirstGatePresent), 1);
    EXPECT_EQ(waiting(kAnyEndPresent), 2);
    EXPECT_EQ(waiting(kPremierGift), 1);
    EXPECT_EQ(event()["endings"], (Json{"1p", "1s", "7s"}));
}

}  // namespace
}  // namespace journey
