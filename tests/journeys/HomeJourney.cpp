/*
 * Plays what meets a player on My Page: banners, news, login stamps, campaign presents, the
 * newcomer board, reminders and offers, along with the calendar and item box they lead to.
 * Greetings come one after another, and closing one brings the next, so a test has to take them in
 * their order. The server's clock and the game's are moved separately: a new day is set on the
 * server, and the game learns of it by its background refresh. Presents, points and recorded
 * requests on the server show that a greeting took effect once.
 */
#include <fstream>

#include "tests/journeys/harness/Holdings.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr double kDay = 24 * 60 * 60;
constexpr char kClose[] = "common_button_close";
constexpr char kOk[] = "common_button_ok";
constexpr char kPlus[] = "number_input_plus", kUse[] = "shop_item_button_use", kYes[] = "common_button_yes";
// The extension keeps this name from matching the button whose name goes on with `_1`.
constexpr char kBuy[] = "shop_item_button_purchase.png", kRowButton[] = "shop_item_button_purchase_1";
constexpr char kCrown[] = "login_bonus_icon_crown";
constexpr char kCalendarButton[] = "login_bonus_button_login";
constexpr char kHomeButton[] = "navigation_button_mypage";
// Time given to a reward popup to present its items before it is closed.
constexpr double kSecondsPerItem = 3;
// Game time that lets the background refresh run at least once, so that the game learns what has
// changed on the server.
constexpr double kRefreshSeconds = 25;

/// What greets a player on My Page.
class Home : public Journey {
protected:
    /// Lets the day change, and the background refresh learn of it, on another screen. Ends at the news.
    void returnTomorrow() {
        player.goHome();
        player.open(Screen::Presentbox);
        player.hearGuide();
        // The server's day changes first and the game's time runs on afterwards. In the other
        // order the refresh would still find the old day.
        server.advance(kDay);
        player.step(kRefreshSeconds);
        player.tap(kHomeButton);
        player.waitFor(Screen::MyPage);
    }
    void close() {
        player.tap(kClose);
        player.step(0.5);
    }
    // Opens a popup, waits for a text that belongs to it, takes its picture and closes it again,
    // so calls can follow one another from the same screen.
    void look(const Target& button, const Target& expected, const std::string& shot) {
        player.tap(button);
        player.waitFor(expected);
        player.step(0.5);
        player.shot(shot);
        close();
    }
    /// The ids of the presents in the box.
    std::vector<int> presents() {
        std::vector<int> ids;
        // The local copy outlives the loop, which runs over a reference into it.
        const Json account = server.account();
        for (const Json& present : account["presents"]["waiting"]) ids.push_back(present["presentId"]);
        return ids;
    }
    /// The picture of the banner in view in the lowest strip.
    std::string banner() {
        std::string picture;
        for (const Json& node : player.find("banner/thumbnail/")) {
            // Only a banner whose left edge lies from 0 to 99 counts as in view; its neighbours to
            // the left and right are passed over. A later match replaces an earlier one, so the
            // last in the tree wins. With no match the result is empty.
            if (node["rect"][0] >= 0 && node["rect"][0] < 100) picture = node["image"];
        }
        return picture;
    }
};

TEST_F(Home, BannersTurnAndLeadToTheirScreens) {
    player.setSize("640x1136");  // Two strips, of which the lower one turns.
    player.goHome();
    player.step(1);
    player.shot("010-my-page");
    EXPECT_LE(player.command("stats")["draw_calls"], 60);
    player.tap("common_page_control_arrow_right");
    player.step(1);
    EXPECT_EQ(banner(), "banner/thumbnail/banner_3.png");
    // No tap comes before the next check: in these six seconds the strip turns by itself from
    // banner 3 to banner 5.
    player.step(6);
    EXPECT_EQ(banner(), "banner/thumbnail/banner_5.png");
    player.drag("banner_5.png", -280, 0, 0.1);
    player.step(1);
    player.tap("banner_8.png");
    player.waitFor(Screen::CampaignTop);
    player.waitFor("スタンプを見る");
    player.shot("380-campaign");
    player.tap("スタンプを見る");
    player.waitFor(Screen::LoginBonus);
}

TEST_F(Home, ANewDayBringsNewsAndAStampOnceThoughTheAnswerIsLost) {
    returnTomorrow();
    // Counted while the news is still open, before closing it brings the stamp.
    const size_t before = presents().size();
    // Armed before the news closes, because closing it sends the request for the stamp. Only the
    // answer is lost, so the retry must not bring a second present.
    server.fail("grantLoginstamp", "lose");
    close();
    player.answer("再試行");
    player.step(1.5);
    player.shot("010-stamp-effect");
    player.tapScreenUntil("2日目ログインボーナス特典", 0.7);
    player.shot("010-stamp-reward");
    player.step(kSecondsPerItem);
    player.tap(kCalendarButton);
    player.waitFor(Screen::LoginBonus);
    // One crown for the first day and one for today. The request went out twice, yet the calendar
    // and the box each gain only one entry.
    EXPECT_THAT(player.find(kCrown), SizeIs(2));
    EXPECT_THAT(presents(), SizeIs(before + 1));

    player.tap(kHomeButton);
    player.waitFor("GETしたよ！");
    EXPECT_THAT(server.sent("grantLoginstamp"), SizeIs(2)) << "the lost one and its retry";
}

TEST_F(Home, TheGreetingsGoOnHoweverTheirPopupsClose) {
    returnTomorrow();
    player.waitFor("お知らせ");
    player.step(0.5);
    // The news is closed by going back and the reward by a tap near the top edge, in place of
    // their close buttons. The next greeting must come either way.
    player.back();
    player.tapScreenUntil("2日目ログインボーナス特典", 0.7);
    player.step(kSecondsPerItem);
    player.tapAt(320, 20);
    player.waitFor("GETしたよ！");
    EXPECT_EQ(player.screen(), Screen::MyPage);
    EXPECT_EQ(player.popups(), 1);
}

TEST_F(Home, BoughtStampsAreGrantedTogether) {
    server.patch({{"profile", {{"points", 1000}}}});
    player.goHome();
    player.open(Screen::LoginBonus);
    player.shot("290-calendar");
    look("login_bonus_button_notice", "注意事項", "290-notice");
    look("login_bonus_button_prize", "今月もらえる限定アバター", "290-gifts");
    // The cell has no name of its own, so its number is looked up, and the tap lands a little to
    // the right of and below that number's corner.
    const std::vector<double> number = player.find("2").at(0)["rect"];
    player.tapAt(number[0] + 40, number[1] + 45);
    player.waitFor("ログインボーナス 2日目 特典");
    player.step(0.5);
    player.shot("290-day");
    close();

    player.tap("login_bonus_button_buy_stamp");
    player.step(0.5);
    player.shot("290-sale");
    player.tap("購入する");
    // Raises the quantity from one to two. At 50 points a stamp this costs 100 and leaves 900 of
    // the 1000.
    player.tap(kPlus);
    player.tap(kBuy);
    player.tap(kYes);
    player.waitFor("購入完了");
    // The quantity starts at one again in the popup for use, so it has to be raised here too.
    player.tap(kPlus);
    player.tap(kUse);
    player.waitUntil("the grant", [&] { return !server.sent("grantLoginstamp").empty(); });
    player.tapScreenUntil("2日目ログインボーナス特典", 0.7);
    player.waitFor("3日目ログインボーナス特典");
    player.step(1.5);
    player.shot("290-reward");
    player.step(kSecondsPerItem);
    player.tap(kOk);
    player.waitUntil("the popup's end", [&] { return player.popups() == 0; });
    // Today's stamp and the two bought ones make three crowns, and a single request grants the two
    // together.
    EXPECT_THAT(player.find(kCrown), SizeIs(3));
    EXPECT_THAT(server.sent("grantLoginstamp"), SizeIs(1));
    EXPECT_EQ(server.account()["profile"]["points"], 1000 - 2 * 50);
}

TEST_F(Home, TheNewcomerBoardShowsWhatIsAchieved) {
    server.patch({{"newcomer", {{"days", {1, 2}}}}});
    player.start();
    player.waitFor(Screen::MyPage);
    close();
    player.step(2);
    player.shot("010-newcomer-achieved");
    player.tap("新人ミッションへ");
    player.waitFor(Screen::Story);
    player.tapScreenUntil("newcomer_title", 0.7);
    player.step(2);
    player.shot("020-guide");
    player.hearGuide();
    player.tap(kHomeButton);
    player.tap("newcomer_icon");
    player.waitFor("あとで");
    player.step(1);
    player.shot("020-present-waiting");
    player.tap("あとで");
    player.step(1);
    player.shot("020-board");
    look("newcomer_bingo_2", "女王修行へ", "020-mission");
    look("newcomer_bingo_clear_6", "ミッションクリア！", "020-mission-clear");
    look("newcomer_button_notice", "注意事項", "020-notice");
    look("newcomer_button_clear_bonus", "全ミッションクリア特典", "020-bonus");
    EXPECT_THAT(presents(), Contains(15));
}

// The check that a relaunch holds what the server holds must get past greetings that offer no close.
TEST_F(Home, ARelaunchIsComparedPastANewcomersAchievement) {
    // The first board has only days and the second has achievements as well, so the relaunch meets
    // both kinds of greeting.
    const Json kBoards[] = {{{"days", {1, 2}}}, {{"achieved", {1, 2, 3, 4, 6, 7, 8}}, {"days", {1, 2}}}};
    for (const Json& board : kBoards) {
        SCOPED_TRACE(board.dump());
        server.patch({{"newcomer", board}});
        EXPECT_THAT(differencesAfterRelaunch(player, server), testing::IsEmpty());
        // Ends the game so that the next board is met from a fresh start.
        player.kill();
    }
}

TEST_F(Home, ACompleteBoardOffersItsBonus) {
    server.patch({{"newcomer", {{"achieved", {1, 2, 3, 4, 6, 7, 8}}, {"days", {1, 2}}}}});
    player.start();
    player.waitFor(Screen::MyPage);
    close();
    player.step(2);
    player.shot("010-newcomer-complete");
    player.tap("コンプリート報酬を見る");
    player.step(2);
    player.tap("あとで");
    player.step(1);
    player.shot("020-complete");
    player.tap("newcomer_button_clear_bonus");
    player.step(1);
    player.shot("020-bonus-waiting");
    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    EXPECT_THAT(presents(), Contains(19));
}

TEST_F(Home, CampaignPresentsAreFollowedByTheEntryFlashOnce) {
    // With nothing marked as read, the entry flash is still due when the day's presents are
    // through.
    server.patch({{"entryFlashes", {{"read", Json::array()}}}});
    returnTomorrow();
    close();
    player.tapScreenUntil("2日目ログインボーナス特典", 0.7);
    close();
    player.waitFor("GETしたよ！");
    // Both campaign presents are announced with the same words, so the whole text is kept. The
    // comparison after the next wait then proves that the second one is showing and not the first
    // again.
    const Json first = player.find("GETしたよ！").back()["text"];
    player.step(0.7);
    player.shot("010-campaign-present");
    player.back();
    player.step(1);
    player.waitFor("GETしたよ！");
    EXPECT_NE(player.find("GETしたよ！").back()["text"], first);
    close();
    player.waitFor(Screen::Story);
    player.step(3);
    player.shot("150-entry-flash");
    player.tapScreenUntil(kCrown, 0.7);
    EXPECT_THAT(presents(), testing::IsSupersetOf({21, 22}));

    // Coming back to My Page must repeat neither the presents nor the flash, hence no popup and
    // one request of each kind.
    player.tap(kHomeButton);
    player.waitFor(Screen::MyPage);
    player.step(2);
    player.shot("010-with-presents");
    EXPECT_EQ(player.screen(), Screen::MyPage);
    EXPECT_EQ(player.popups(), 0);
    EXPECT_THAT(server.sent("campaignLogin"), SizeIs(1));
    EXPECT_THAT(server.sent("setReadEntryFlash"), SizeIs(1));
}

TEST_F(Home, ACampaignItemLeadsToTheCampaignsPage) {
    constexpr char kInvitation[] = "60";
    server.patch({{"items", {{"counts", {{kInvitation, 1}}}}}});
    // Written before the game starts, so that the setting is there when it is first read.
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"item_top_first_access", true}};
    player.goHome();
    // The page's address comes with the campaign's status, which the background refresh asks for.
    player.step(kRefreshSeconds);
    player.openItemBox();
    player.tap("shop_item_button_10.png");
    player.waitFor("祝祭の招待状");
    player.tap(kUse);
    player.waitFor("祝祭の招待状を使用しました。");
    player.step(1);
    player.shot("041-campaign-item");
    // An item that is used up may be missing from the counts, so a missing key is read as 0.
    EXPECT_EQ(server.account()["items"]["counts"].value(kInvitation, 0), 0);

    player.tap("campaign_button");
    player.waitFor(Screen::CampaignTop);
    player.waitFor("白薔薇キャンペーン");
    // The item's popups must close when the campaign opens, and going back from there has to lead
    // to the item box.
    EXPECT_EQ(player.popups(), 0);
    player.back();
    player.waitFor(Screen::ItemBoxTop);
}

TEST_F(Home, TheReviewReminderAfterATicketTellsTheServerOnce) {
    constexpr char kLater[] = "reviewing_button_later";
    server.patch({{"story", {{"step", "3-2"}}}});
    player.goHome();
    player.tap("mypage_button_story");
    player.waitFor(Screen::Story);
    player.waitUntil(
        "the reminder",
        [&] {
            if (player.sees(kLater)) return true;
            if (player.isIdle() && player.popups() == 0) player.tapAt(320, 900);
            // Asks again whether the game is idle, because the tap before may have set it moving.
            // An answer is picked only when the story waits for one.
            if (player.isIdle() && player.sees("story_label_answer_selection")) {
                player.tap("story_answer_selection.png");
                player.tap("OK");
            }
            player.step(0.5);
            return false;
        },
        120);
    player.step(1);
    player.shot("159-review-reminder");
    server.fail("setReviewing");
    player.tap(kLater);
    player.answer("再試行");
    player.waitUntilGone(kLater);
    const auto sent = server.sent("setReviewing");
    // Stops the test here if the count is wrong, since `back()` must not be called on an empty
    // list. The two entries are the failed request and its retry.
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent.back()["selection_result"], 2);
    EXPECT_EQ(sent.back()["review_type"], 2);
}

TEST_F(Home, AfterTheTutorialTheGuideIsFollowedByTheOffer) {
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"tutorial_finishd_popup_type", 1}};
    player.start();
    player.waitFor(Screen::MyPage);
    player.step(2);
    player.shot("010-end-guide");
    player.hearGuide();
    player.waitFor("button_purchase_now");
    player.step(1);
    player.shot("010-offer");
    // Read after the greetings and just before the purchase, so the difference of 300 is the price
    // of the offer alone.
    const int before = server.account()["profile"]["points"];
    player.tap("button_purchase_now");
    player.step(1);
    player.tap(kBuy);
    player.tap(kYes);
    player.settle();
    player.step(1);
    player.shot("010-offer-bought");
    EXPECT_EQ(server.account()["profile"]["points"], before - 300);
    EXPECT_THAT(presents(), testing::IsSupersetOf({31, 32, 33}));
}

using HomeLesson = NewPlayerJourney;

TEST_F(HomeLesson, TheFirstVisitExplainsTicketsAndPointsAtTheStory) {
    server.patch({{"story", {{"step", "my-page"}}}});
    player.start();
    player.waitFor(Screen::MyPage);
    player.step(2);
    player.tapScreen();
    player.step(2);
    player.shot("010-ticket-guide");
    player.hearGuide();
    player.waitFor("common_batch_number_5");
    player.step(2);
    player.shot("010-story-arrow");
    EXPECT_TRUE(player.sees("tutorial_arrow"));
}

TEST_F(HomeLesson, TheEndOfTheTutorialBringsItsPresent) {
    // The partner and the finished tutorial are patched along with the step, so the account agrees
    // with a story that has come this far.
    server.patch({{"story", {{"step", "tutorial-end"}}}, {"profile", {{"partner", 1}, {"isTutorialFinished", true}}}});
    player.goHome();
    player.tap("mypage_button_story");
    player.waitFor("チュートリアル終了特典");
    player.step(1);
    player.shot("010-end-present");
    EXPECT_TRUE(player.sees("セバスチャンから「"));
    player.tap(kOk);
    player.waitUntilGone("チュートリアル終了特典");
}

}  // namespace
}  // namespace journey
