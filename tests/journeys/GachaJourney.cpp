/*
 * Plays the gacha from My Page through the detail, the production and the result, and checks what
 * the screens show against what the server has charged and given. The start method sets the points
 * and queues the hearts to come, so the outcome is known in advance. A draw costs 100 points, and
 * a multi draw grows with the points held: 200 buy two here, 350 buy three. Popups that follow a
 * draw stay open until a test taps them away, in the order they come.
 */
#include <fstream>

#include "tests/journeys/GachaAccount.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr int kFirstGacha = 101;
// Pieces of the first gacha: one held before, one new, and the rare one that brings a present.
constexpr int kHeldHeart = 10101, kNewHeart = 10104, kRareHeart = 10106;
// The rare pieces that bring a letter and a side story.
constexpr int kLetterHeart = 10107, kStoryHeart = 10108;
constexpr char kTap[] = "common_button_tap";
constexpr char kMulti[] = "gacha_button_play_multi";
constexpr char kOk[] = "common_button_ok";
constexpr char kGachaButton[] = "mypage_button_gacha";

class Gacha : public Journey {
protected:
    /// Past the gacha's first visit, with a known draw waiting.
    void start(int points, std::vector<int> queued = {}, const Json& items = Json::object()) {
        std::ofstream(player.dataFolder() / "settings.json") << Json{{"gacha_first_access", true}};
        // The newcomer's mission of a first draw is behind the player, so that a draw brings no other present.
        server.patch({{"profile", {{"gachaPoints", points}}},
                      {"newcomer", {{"achieved", {1}}}},
                      {"gacha", {{"hasFreeDraw", false}, {"queued", queued}}},
                      {"items", {{"counts", items}}}});
        player.goHome();
    }
    /// From My Page's gacha button, by the gacha screen.
    void openDetail() { openFirstGachaDetail(player); }
    void closeAnnouncements() {
        // The first wait is needed because the loop ends at once when no popup is open yet.
        // Settling between taps lets the next announcement come before the popups are counted
        // again.
        player.waitFor("ガチャシート");
        while (player.popups() > 0) {
            player.tap(kOk);
            player.settle();
        }
    }
    /// Through the production to the result, and the popups that announce what came.
    void watchDraw(const std::string& name) {
        player.waitFor(Screen::GachaProduction);
        player.step(0.5);
        player.shot("143-" + name);
        player.tapScreen();
        player.tap(kTap);
        // Stops here with the announcements still open: a test closes them one by one to check
        // their texts, or calls closeAnnouncements when the texts don't matter.
        player.waitFor(Screen::GachaResult);
    }
    int points() { return server.account()["profile"]["gachaPoints"]; }
};

// 350 points buy three draws and leave 50. One of the three hearts was held before, so two carry
// the new mark, and the rare one adds one present to the box.
TEST_F(Gacha, AMultiDrawShowsItsHeartsAndItsRarePresentWaitsInTheBox) {
    start(350, {kRareHeart, kNewHeart, kHeldHeart});
    // Counted before the draw, so that the check at the end rests on the difference of one and not
    // on what the account starts with.
    const std::size_t waiting = server.account()["presents"]["waiting"].size();
    openDetail();
    player.shot("142-detail");
    EXPECT_TRUE(player.sees("300"));
    EXPECT_TRUE(player.sees("350"));

    player.tap(kMulti);
    watchDraw("multi");
    EXPECT_EQ(points(), 50);
    ASSERT_THAT(server.sent("setGacha"), SizeIs(1));
    EXPECT_EQ(server.sent("setGacha")[0]["gacha_play_count"], 3);

    player.waitFor("ガチャシート");
    player.step(3);
    player.settle();
    player.shot("144-hearts");
    EXPECT_TRUE(player.sees("レアハート×1♥HIT!\nノーマルハート①×1④×1♥HIT!"));
    player.tap(kOk);
    player.waitFor("特典アバターGET!");
    player.step(1);
    player.settle();
    player.shot("144-reward");
    player.tap(kOk);
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });
    player.settle();
    player.shot("144-result");
    EXPECT_TRUE(player.sees("レア特典 獲得!"));
    EXPECT_THAT(player.find("gacha_result_icon_new"), SizeIs(2));
    EXPECT_TRUE(player.sees("50"));
    EXPECT_EQ(server.account()["presents"]["waiting"].size(), waiting + 1);

    player.tap("受け取る");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    EXPECT_TRUE(player.sees("猫脚のティーテーブル  x1"));
    player.back();
    player.waitFor(Screen::GachaResult);
    player.back();
    player.waitFor(Screen::GachaDetail);
}

// Two rare pieces for 200 points. Their popups come in a fixed order, the sheet, then the letter,
// then the story, and each is closed before the next is waited for.
TEST_F(Gacha, ALetterAndASideStoryAreAnnouncedAndTheStoryCanBeRead) {
    start(200, {kLetterHeart, kStoryHeart});
    openDetail();
    player.tap(kMulti);
    watchDraw("letter");
    player.waitFor("ガチャシート");
    player.settle();
    player.tap(kOk);
    player.waitFor("レオンハルトからの手紙GET!");
    player.step(1);
    player.settle();
    player.shot("144-letter");
    player.tap(kOk);
    player.waitFor("特典ストーリーGET!");
    player.step(1);
    player.settle();
    player.shot("144-story");
    EXPECT_TRUE(player.sees("彼目線サイドストーリー「お忍びの花市場」をGETしました!"));
    player.tap(kOk);
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });
    player.settle();
    player.shot("144-letter-and-story");
    EXPECT_TRUE(player.sees("レア+特典 獲得!"));
    EXPECT_TRUE(player.sees("プレミア特典 獲得!"));
    EXPECT_TRUE(player.sees("レオンハルトからの手紙"));
    player.drag("プレミア特典 獲得!", 0, -200);
    player.settle();
    player.shot("144-story-row");
    player.tap("ストーリーを\n読む");
    player.waitFor(Screen::Story);
}

// 50 points don't reach the price of one draw, so the play button offers the item instead. Using
// it adds 200, and with 250 points the multi button offers two draws for 200. The test stops at
// that offer: no request for a draw is sent.
TEST_F(Gacha, TooFewPointsOfferAnItemAndItsPointsBuyAMultiDraw) {
    start(50, {}, {{"26", 1}});
    openDetail();
    player.tap("gacha_button_play.png");
    player.settle();
    player.shot("142-no-points");
    player.tap("shop_item_button_use");
    player.settle();
    player.shot("142-use-item");
    player.tap("common_button_close");
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });
    EXPECT_TRUE(server.sent("setGacha").empty());
    EXPECT_EQ(points(), 250);
    player.settle();
    player.shot("142-after-item");
    EXPECT_TRUE(player.sees("250"));
    EXPECT_TRUE(player.sees("200"));
}

// Out of 200 points one draw may take 100, whatever is refused, tapped twice or retried. Three
// requests are counted at the end: the refused one, the lost one and its retry. The second tap
// adds none, and the second queued heart stays undrawn.
TEST_F(Gacha, ADrawIsPaidAndGivenOnceWhateverHappensOnTheWay) {
    start(200, {kNewHeart, kRareHeart});
    const std::size_t waiting = server.account()["presents"]["waiting"].size();
    openDetail();
    // A refused attempt, then a second tap while the first one is on its way.
    server.fail("setGacha");
    player.tap("gacha_button_play.png");
    player.answer("キャンセル");
    EXPECT_EQ(points(), 200);
    // Works out the button's centre from its left, top, width and height: a rect of 10, 20, 100,
    // 40 gives a tap at 60, 40. The command is built beforehand, so that the two taps can be sent
    // one right after the other.
    const Json rect = player.find("gacha_button_play.png").back()["rect"];
    const std::string tap = "tap " + std::to_string(rect[0].get<double>() + rect[2].get<double>() / 2) + " " +
                            std::to_string(rect[1].get<double>() + rect[3].get<double>() / 2);
    server.fail("setGacha", "lose");
    player.command(tap);
    player.command(tap);
    player.answer("再試行");
    player.waitFor(Screen::GachaProduction);
    EXPECT_EQ(points(), 100);
    EXPECT_EQ(heartsHeld(server, kNewHeart), 1);

    // Killed during the production, the player finds what the server has.
    player.kill();
    player.goHome();
    openDetail();
    EXPECT_TRUE(player.sees("100"));
    EXPECT_EQ(heartsHeld(server, kRareHeart), 0);
    EXPECT_EQ(server.account()["presents"]["waiting"].size(), waiting);
    EXPECT_THAT(server.sent("setGacha"), SizeIs(3));
}

TEST_F(Gacha, ANewlyOpenedGachaIsAnnouncedOnceAndUnlocksOnTheGachaScreen) {
    start(100, {kNewHeart});
    openDetail();
    // Opened on the server once the detail is already on the screen, so the new gachas come to
    // light after the draw and not on the way in.
    server.patch({{"gacha", {{"opened", {kFirstGacha, 102, 401, 701}}}}});
    player.tap("gacha_button_play.png");
    watchDraw("single");
    closeAnnouncements();

    player.tap("common_global_navigation_button_mypage");
    player.waitFor(Screen::MyPage);
    player.tap(kGachaButton);
    player.waitFor(Screen::GachaUnlockProduction);
    player.step(1);
    player.shot("140-unlock");
    player.tapScreen();
    player.tap(kTap);
    player.waitFor(Screen::Gacha);
    player.step(1.2);
    player.shot("141-unlocking");
    player.step(2);
    player.shot("141-top");
    EXPECT_TRUE(player.sees("gacha_102.png"));

    player.tap("caracter_common_icon_4");
    player.step(1.5);
    player.settle();
    EXPECT_TRUE(player.sees("ハートガチャ シリル"));
    // 402 is not among the gachas opened above, so it is locked, and a tap shows its rewards and
    // the condition for playing it.
    player.tap("gacha_402_lock");
    player.waitFor("もらえる特典はこちら");
    player.settle();
    player.shot("141-rewards");
    EXPECT_TRUE(player.sees("シリルを恋のお相手に選択しているときだけシリル編のガチャを回すことができるよ!"));
    player.tap("common_button_close");
    player.settle();

    // The second visit waits for the gacha screen with no unlock production to tap through: the
    // announcement isn't repeated.
    player.tap("common_global_navigation_button_mypage");
    player.waitFor(Screen::MyPage);
    player.tap(kGachaButton);
    player.waitFor(Screen::Gacha);
}

}  // namespace
}  // namespace journey
