/*
 * Goes from screen to screen by tapping buttons and checks that the expected text shows on
 * arrival. The tests do the tapping, then hand over to look(), which waits for the screen, checks
 * the text and takes a shot; the way back is tapped and waited for as well. The way to the event's
 * home is shared with other journeys through openEventHome.
 */
#include "tests/journeys/EventHomeAccess.h"

namespace journey {
namespace {

// Screens that the other journeys open directly, reached here as a player reaches them.
class ByTaps : public Journey {
protected:
    void look(Screen screen, const std::string& shown) {
        player.waitFor(screen);
        player.step(2);
        // An expectation, not an assertion: a missing text is reported with its wording, and the
        // shot and the way back still follow.
        EXPECT_TRUE(player.sees(shown)) << shown;
        player.shot(std::to_string(static_cast<int>(screen)) + "-by-taps");
    }
};

TEST_F(ByTaps, TheEventHomesButtonsLeadToItsRankingItsFriendsItsRewardsAndItsHelpAndBack) {
    const std::tuple<const char*, Screen, const char*> kWays[] = {
        {"scenario_event_top_menu_button_ranking", Screen::ScenarioEventRanking, "ビューティーランキング"},
        {"scenario_event_top_menu_button_friend", Screen::ScenarioEventFriend, "イベントフレンド"},
        {"scenario_event_top_menu_button_special", Screen::ScenarioEventItemList, "報酬一覧"},
        {"scenario_event_top_button_help", Screen::ScenarioEventHelp, "遊び方"},
    };
    openEventHome(player, server);
    for (const auto& [button, screen, heading] : kWays) {
        player.tap(button);
        look(screen, heading);
        player.tap("イベントへ戻る");
        player.waitFor(Screen::ScenarioEventMyPage);
        // The next round taps a button of this home at once, so the home has to be back and at
        // rest before the loop goes on.
        player.settle();
    }
}

TEST_F(ByTaps, MyPagesPresentBoxLeadsToItsHistory) {
    player.goHome();
    player.tap("common_icon_present");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    player.tap("履歴");
    look(Screen::PresentboxHistory, "受取済み");
    player.back();
    player.waitFor(Screen::Presentbox);
}

TEST_F(ByTaps, MyPagesLetterBoxOpensTheMailbox) {
    player.goHome();
    player.tap("common_icon_mailbox");
    look(Screen::Mailbox, "王宮へようこそ");
    player.hearGuide();
    player.back();
    player.waitFor(Screen::MyPage);
}

TEST_F(ByTaps, TheEventListsPromotionLeadsToTheRecommendedGame) {
    player.goHome();
    player.tap("common_global_navigation_button_event");
    player.waitFor(Screen::EventTop);
    player.tap("promotion.png");
    look(Screen::BrennixTop, "星詠みの庭");
    player.tap("戻る");
    player.waitFor(Screen::EventTop);
}

}  // namespace
}  // namespace journey
