/*
 * Drives the player through the page of collected hearts: selling spare ones, arriving from a
 * draw's result, opening an empty gacha, and going from the rewards to a fitting or to the garden.
 * SetUp gives each test the same account before the player reaches My Page; the tests then tap
 * pictures or texts by name and wait for the screen they lead to. The sale is checked both on the
 * screen and in the server's account, so a total that is merely displayed does not pass.
 */
#include <fstream>

#include "tests/journeys/GachaAccount.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr int kFirstGacha = 101;
// A common heart held twice, the rare one held five times (it sells for 100), and a heart never drawn.
constexpr int kTwiceHeart = 10101, kRareHeart = 10107;

class GachaCollection : public Journey {
protected:
    // The settings and the account have to be in place before goHome, because the tests start from
    // what the player finds there. The stream is a temporary, so the file is flushed and closed at
    // the end of its statement, before the player goes on.
    void SetUp() override {
        Journey::SetUp();
        std::ofstream(player.dataFolder() / "settings.json") << Json{{"gacha_first_access", true}};
        // The newcomer's mission of a first draw is behind the player, so that a draw brings no other present.
        server.patch({{"profile", {{"gold", 1000}, {"gachaPoints", 100}}},
                      {"newcomer", {{"achieved", {1}}}},
                      {"gacha",
                       {{"hasFreeDraw", false},
                        {"queued", {kTwiceHeart}},
                        {"pieces", {{kFirstGacha, {{kTwiceHeart, 2}, {kRareHeart, 5}}}}}}}});
        player.goHome();
    }
    /// By My Page's gacha button and the gacha's detail.
    void openDetail() { openFirstGachaDetail(player); }
    // Settles at the end, so that a test may look for texts or count pictures as soon as this
    // returns.
    void openCollection() {
        openDetail();
        player.tap("gacha_detail_button_piece_collection");
        player.waitFor(Screen::GachaCollection);
        player.settle();
    }
};

// From 1000 gold and five hearts at 100 each, the popup opens with one heart chosen (1100); two
// taps on plus make it three, which pays 300 and leaves 5 - 3 = 2.
TEST_F(GachaCollection, SellingThreeOfFiveHeartsPaysTheirGoldAndLeavesTwo) {
    openCollection();
    player.shot("145-pieces");
    EXPECT_TRUE(player.sees("2つ以上持っているハートは売ることができるよ!"));
    EXPECT_TRUE(player.sees("レオンハルト"));
    // Counts stay hidden until sell mode is on, so ×5 appearing after the sell button shows that
    // the mode changed.
    EXPECT_FALSE(player.sees("×5"));
    // Six hearts never drawn wear their covers.
    EXPECT_THAT(player.find("gacha_piece_collection_heart_icon"), SizeIs(6));

    player.tap("gacha_piece_collection_button_sell");
    player.step(0.5);
    player.settle();
    player.shot("145-sell-mode");
    EXPECT_TRUE(player.sees("売りたいハートを選んでね!"));
    EXPECT_TRUE(player.sees("×5"));
    EXPECT_THAT(player.find("×0"), SizeIs(6));

    player.tap(kRareHeart);
    player.waitFor("ハートは1つ残ります");
    player.settle();
    EXPECT_TRUE(player.sees("1100"));
    player.tap("number_input_plus");
    player.tap("number_input_plus");
    player.settle();
    player.shot("145-sell-popup");
    EXPECT_TRUE(player.sees("1300"));

    player.tap("売却する");
    player.waitFor("300ゴールドで売却しました");
    player.settle();
    player.shot("145-sold");
    EXPECT_TRUE(player.sees("ゴールド 1000 → 1300"));
    EXPECT_EQ(server.account()["profile"]["gold"], 1300);
    EXPECT_EQ(heartsHeld(server, kRareHeart), 2);
    ASSERT_THAT(server.sent("sellPiece"), SizeIs(1));
    EXPECT_EQ(server.sent("sellPiece")[0]["panel_sell_type"], "2");

    player.tap("common_button_ok");
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });
    player.settle();
    EXPECT_TRUE(player.sees("×2"));
    EXPECT_FALSE(player.sees("×5"));

    player.back();
    player.waitFor(Screen::GachaDetail);
}

// The queued heart is one already held twice, so the draw brings it to the three seen at the end.
// Going back from the collection must return to the result it was reached from, not to the gacha's
// detail.
TEST_F(GachaCollection, AHeartHeldBeforeLeadsFromTheResultToItsSale) {
    openDetail();
    player.tap("gacha/gacha_button_play.png");
    player.waitFor(Screen::GachaProduction);
    player.step(0.5);
    player.tapScreen();
    player.tap("common_button_tap");
    player.waitFor(Screen::GachaResult);
    // Without this wait the loop could find no popup yet and end before the announcements come.
    player.waitFor("ガチャシート");
    while (player.popups() > 0) {
        player.tap("common_button_ok");
        player.settle();
    }
    player.tap("gacha/thumbnail/panel/panel_1.png");
    player.tap("ハートを売りに行く");
    player.waitFor(Screen::GachaCollection);
    player.settle();
    EXPECT_EQ(player.stack().back(), Screen::GachaCollection);
    player.tap("gacha_piece_collection_button_sell");
    player.step(0.5);
    EXPECT_TRUE(player.sees("×3"));
    player.back();
    player.waitFor(Screen::GachaResult);
}

// SetUp gives this gacha number no hearts, so no panels are shown and the sell button brings up
// nothing to sell. The page is opened straight from My Page, which is where back leads.
TEST_F(GachaCollection, AGachaWithoutHeartsShowsAnEmptyPage) {
    player.open(Screen::GachaCollection, {{"GachaID", 12345}});
    player.settle();
    player.shot("145-empty");
    EXPECT_TRUE(player.sees("2つ以上持っているハートは売ることができるよ!"));
    EXPECT_FALSE(player.sees("gacha/thumbnail/panel"));
    player.tap("gacha_piece_collection_button_sell");
    player.step(0.5);
    EXPECT_FALSE(player.sees("売却"));
    player.back();
    player.waitFor(Screen::MyPage);
}

TEST_F(GachaCollection, ARareAvatarItemNotWonYetIsTriedOnAndLeadsBackToTheGacha) {
    openCollection();
    player.tap("gacha_piece_collection_button_special_piece_item_off");
    player.settle();
    player.shot("145-special-rewards");
    // The rare heart is not won: its avatar item can be tried on.
    EXPECT_TRUE(player.sees("試着"));
    // The letter is there to be read, not worn, so the offer to try on has to go when it is
    // chosen.
    player.tap("gacha_button_rare_plus_off");
    player.step(1);
    EXPECT_TRUE(player.sees("レオンハルトからの手紙"));
    EXPECT_FALSE(player.sees("試着"));

    player.tap("gacha_button_rare_off");
    player.step(1);
    player.tap("試着");
    player.waitFor("gacha_avatar_fitting_button_get");
    player.step(1);
    player.shot("145-try-on");
    player.tap("gacha_avatar_fitting_button_get");
    player.waitFor(Screen::GachaDetail);
    EXPECT_EQ(player.popups(), 0);
    // Trying on is a preview: no request to change the avatar may have reached the server.
    EXPECT_TRUE(server.sent("changeAvatar").empty());
}

TEST_F(GachaCollection, ACharacterWonLeadsToTheGardenAndHisRarityIsStillShownOnReturn) {
    constexpr int kSecondGacha = 102, kMeetingHeart = 10208;
    server.patch(
        {{"gacha", {{"opened", {kFirstGacha, kSecondGacha}}, {"pieces", {{kSecondGacha, {{kMeetingHeart, 1}}}}}}}});
    player.tap("mypage_button_gacha");
    player.waitFor(Screen::Gacha);
    player.tap("gacha_102");
    player.waitFor(Screen::GachaDetail);
    player.tap("gacha_detail_button_piece_collection");
    player.waitFor(Screen::GachaCollection);
    player.settle();
    player.tap("gacha_piece_collection_button_sell");  // Left in sell mode, to find it so on return.
    player.step(0.5);
    player.tap("gacha_piece_collection_button_special_piece_item_off");
    player.tap("gacha_button_premier_off");
    player.step(1);
    player.tap("お庭へ");
    player.waitFor(Screen::AvatarChange);
    player.waitFor("どの彼とお庭で会う？");
    player.tap("決定");
    player.settle();
    player.tap("common_button_titlebar_back");
    player.tap("common_button_yes");  // The partner placed is not kept.
    player.waitFor(Screen::GachaCollection);
    player.settle();
    player.shot("145-back-from-garden");
    EXPECT_TRUE(player.sees("お庭で彼に会うことができるようになります。"));
    // The premier picture is shown and the other rarity's is not, so the choice made before
    // leaving for the garden was kept.
    EXPECT_TRUE(player.sees("gacha_102_rare_4"));
    EXPECT_FALSE(player.sees("gacha_102_rare_2"));

    player.tap("gacha_piece_collection_button_piece_collection_off");
    player.settle();
    EXPECT_TRUE(player.sees("売りたいハートを選んでね!"));
    EXPECT_TRUE(player.sees("×1")) << "the counts of the sell mode that the arrival hid";
}

}  // namespace
}  // namespace journey
