#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

constexpr int kEvent = 1, kEntryGift = 61;
constexpr char kEventButton[] = "common_global_navigation_button_event";
constexpr char kEventBanner[] = "banner/thumbnail/banner_9.png";
constexpr char kEnter[] = "イベントに参加する♥︎";
/// The page of the event's special rewards that the entry and the choice of a partner show.
constexpr char kRewardsPage[] = "appeal_5000_1_1";

class ScenarioEvent : public Journey {
protected:
    Json entry() {
        const Json account = server.account();
        for (const Json& entry : account.value("scenarioEvents", Json::object()).value("entries", Json::array()))
            if (entry["eventId"] == kEvent) return entry;
        return nullptr;
    }
    /// Taps through the story on screen until it has gone.
    void readToTheEnd() {
        player.waitFor(Screen::Story);
        player.waitUntil("the end of the story", [this] {
            if (player.screen() != Screen::Story) return true;
            player.sees("common_button_ok") ? player.tap("common_button_ok") : player.tapScreen();
            player.step(1);
            return false;
        });
    }
    /// Opens one of the event's web pages from My Page, looks at it, and follows its last link back into the event.
    void openPage(Screen screen, const char* heading, const std::string& shot) {
        player.goHome();
        player.open(screen, {{"scenario_event_id", kEvent}});
        player.waitFor(screen);
        player.waitFor(heading);
        player.step(1);
        player.shot(shot);
        const std::vector<Json> links = player.find("イベントへ戻る");
        ASSERT_FALSE(links.empty());
        player.tap(Target("イベントへ戻る").nth(static_cast<int>(links.size()) - 1));
    }
    /// A regular player has entered the event: these journeys start from one who has not.
    void leaveTheEvent() { server.patch({{"scenarioEvents", {{"entries", Json::array()}}}, {"eventStory", nullptr}}); }
    void openTheEvent() {
        leaveTheEvent();
        player.goHome();
        player.tap(kEventButton);
        player.waitFor(Screen::EventTop);
        player.step(2);
        player.shot("030-event-list");
        player.tap(kEventBanner);
        player.waitFor(Screen::ScenarioEventEntry);
        player.step(2);
    }
};

TEST_F(ScenarioEvent, ThePlayerEntersHearsTheStoryGetsTheGiftAndChoosesAPartner) {
    openTheEvent();
    player.shot("341-entry");
    EXPECT_TRUE(player.sees("参加してパウンドケーキGET♪"));
    EXPECT_TRUE(player.sees(kRewardsPage));
    EXPECT_TRUE(entry().is_null());

    // A failure leaves the button to try again.
    server.fail("eventEntry");
    player.tap(kEnter);
    player.answer("キャンセル");
    EXPECT_TRUE(entry().is_null());
    player.tap(kEnter);

    player.waitFor(Screen::Story);
    player.shot("150-entry-story");
    readToTheEnd();
    player.waitFor("エントリー特典獲得!");
    player.step(1);
    player.shot("342-entry-gift");
    EXPECT_EQ(server.account()["presents"]["waiting"].back()["presentId"], kEntryGift);
    player.tap("OK");
    player.step(2);
    player.shot("342-guide");
    player.hearGuide();
    player.step(1);
    player.shot("342-partners");
    EXPECT_TRUE(player.sees(kRewardsPage));
    ASSERT_FALSE(entry().is_null());
    EXPECT_EQ(entry()["partner"], -1);

    player.tap("レオンハルトと過ごす");
    player.waitFor("このお相手でよろしいですか？");
    player.step(1);
    player.shot("342-confirm");
    player.tap("やっぱりやめる");
    player.step(1);
    EXPECT_EQ(player.popups(), 0);
    player.tap("レオンハルトと過ごす");
    player.waitFor("この物語を進める");
    player.tap("この物語を進める");
    player.waitFor(Screen::Story);
    player.step(2);
    player.shot("150-event-story");
    EXPECT_EQ(entry()["partner"], 1);
}

TEST_F(ScenarioEvent, AnEnteredPlayerWithoutAPartnerComesBackToTheChoiceAlone) {
    server.patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"enteredAt", 0}, {"partner", -1}}}}}}});
    player.goHome();
    player.tap(kEventButton);
    player.waitFor(Screen::EventTop);
    // The status fails once: the router only retries.
    server.fail("eventStatus");
    player.tap(kEventBanner);
    player.waitUntil("the retry", [this] { return player.hasDialog(); });
    player.answer("再試行");
    // The entry story has not been offered on this phone yet: it plays over the choice.
    player.waitFor(Screen::Story);
    EXPECT_EQ(player.stack(), (std::vector<Screen>{Screen::ScenarioEventEntryCharacterSelect, Screen::Story}));
}

TEST_F(ScenarioEvent, TheEventsFlashPlaysOnceAndAFailureToMarkItReadIsRetried) {
    // A regular player has seen the flashes of My Page and the birthday, not the event's.
    server.patch({{"entryFlashes", {{"read", {1, 2}}}}});
    leaveTheEvent();
    player.goHome();
    player.tap(kEventButton);
    player.waitFor(Screen::EventTop);
    server.fail("setReadEntryFlash");
    player.tap(kEventBanner);
    player.waitUntil("the retry", [this] { return player.hasDialog(); });
    EXPECT_THAT(player.state()["dialog"]["buttons"], testing::SizeIs(1));
    player.answer("再試行");
    readToTheEnd();
    // The flash leads back into the event, which now goes on to the invitation.
    player.waitFor(Screen::ScenarioEventEntry);
    EXPECT_THAT(server.account()["entryFlashes"]["read"], testing::Contains(3));
}

// Nothing in the game opens the player's own event status page; the console shows it, and its link leads back.
TEST_F(ScenarioEvent, TheStatusPageShowsThroughTheConsoleAndLeadsBackIntoTheEvent) {
    openPage(Screen::ScenarioEventStatus, "あなたのイベントステータス", "362-status");
    player.waitUntil("the event", [this] { return player.screen() != Screen::ScenarioEventStatus; });
}

TEST_F(ScenarioEvent, TheHelpPageFillsTheScreenAndLeadsBackIntoTheEvent) {
    server.patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"enteredAt", 0}, {"partner", -1}}}}}}});
    server.patch({{"entryFlashes", {{"read", {1, 2, 3}}}}});
    openPage(Screen::ScenarioEventHelp, "遊び方", "372-help");
    // Through the router to the choice, over which the entry story, not yet offered on this phone, plays.
    player.waitFor(Screen::Story);
    EXPECT_EQ(player.stack().front(), Screen::ScenarioEventEntryCharacterSelect);
}

}  // namespace
}  // namespace journey
