/*
 * Follows a new player through the guided first draw: the tutorial gacha, a story, the production,
 * the result with its popups, and the change of clothes that leads on to the opened gachas. How
 * far the player has come is kept as flags in settings.json, so a test can begin partway by
 * writing some of them before the player goes home. Requests counted on the server show how often
 * a draw or a change of clothes was really asked for.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr int kFirstGacha = 9901;
constexpr char kGachaButton[] = "mypage_button_gacha";
constexpr char kPlay[] = "gacha_tutorial_button_play";

class GachaTutorial : public Journey {
protected:
    // With no settings the guide speaks on arrival; tutorial_gacha_top set to true leaves it out.
    // This ends on the screen of the tutorial's draw, so it suits a draw not yet made.
    void start(const Json& settings = Json::object()) {
        std::ofstream(player.dataFolder() / "settings.json") << settings;
        player.goHome();
        player.tap(kGachaButton);
        player.waitFor(Screen::GachaTutorial);
    }
    /// Taps through the draw's story and skips its production, to the first gacha's result.
    void readStoryAndWatchDraw() {
        // Only the story at rest is tapped: once it has gone, a tap would skip the production that follows as soon
        // as that comes, and the next one would leave it.
        player.waitUntil("the production", [&] {
            // One state answers both questions, so the screen and its changing flag belong to the
            // same moment. Asking twice could mix the story's screen with the flag of what comes
            // after it.
            const Json now = player.state();
            if (now["screen"] == Screen::GachaProduction) return true;
            if (now["screen"] == Screen::Story && now["changing"] == false) player.tapScreen();
            player.step(0.5);
            return false;
        });
        player.waitFor(Screen::GachaProduction);
        player.step(0.5);
        player.tapScreenUntil("common_button_tap", 0.5);
        player.tap("common_button_tap");
        player.waitFor(Screen::GachaTutorialResult);
    }
    int points() { return server.account()["profile"]["gachaPoints"]; }
};

TEST_F(GachaTutorial, AGuidedFreeDrawIsPutOnAndOpensThePartnersGacha) {
    start();
    const int pointsBefore = points();
    player.waitFor("これがハートガチャだ。ガチャポイントで引けるぞ。");
    player.step(2);
    player.shot("146-guide");
    player.hearGuide();
    player.settle();
    player.shot("146-tutorial-gacha");

    player.tap(kPlay);
    player.waitFor(Screen::Story);
    const auto draws = server.sent("setGacha");
    ASSERT_THAT(draws, SizeIs(1));
    // Compares the whole request, so an extra field fails as well as a wrong one.
    EXPECT_EQ(draws[0], Json({{"gacha_mst_id", kFirstGacha}, {"gacha_play_count", 1}}));
    EXPECT_THAT(server.sent("gachaTutorial"), SizeIs(1));
    EXPECT_TRUE(server.sent("newcomerTop").empty());
    // The points are up by 100 as soon as the draw is made, though the popup about the gift comes
    // after the change of clothes.
    EXPECT_EQ(points(), pointsBefore + 100);

    readStoryAndWatchDraw();
    // The draw is made once, however the story was left.
    EXPECT_THAT(server.sent("setGacha"), SizeIs(1));
    player.waitFor("ガチャシート");
    player.step(3);
    player.settle();
    player.shot("147-hearts");
    player.tap("common_button_ok");
    player.waitFor("特典アバターGET!");
    player.settle();
    player.tap("common_button_ok");
    player.settle();
    // The newcomer's mission of a first draw leads away and back, and the hearts are not announced again.
    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    player.back();
    player.waitFor(Screen::GachaTutorialResult);
    player.settle();
    EXPECT_EQ(player.popups(), 0);
    player.shot("147-reward");

    player.tap("avatar_button_change");
    player.waitFor("ほう、よく似合っているじゃないか。");
    ASSERT_THAT(server.sent("changeAvatar"), SizeIs(1));
    EXPECT_EQ(server.sent("changeAvatar")[0]["avatar_type"], 2);
    player.step(2);
    player.shot("147-dressed");
    player.hearGuide();
    player.waitFor("ガチャポイントプレゼント!");
    player.settle();
    player.shot("147-gift");
    player.tap("common_button_ok");
    player.waitFor("ガチャシートがOPENしたよ!");
    player.settle();
    player.shot("147-opened");
    player.tap("common_button_ok");
    player.waitFor("お相手のガチャが開いたぞ。物語を進めれば、さらに増えていく。");
    player.hearGuide();
    player.settle();
    player.shot("147-appeal");
    player.tap("gacha_tutorial_button_gacha");
    // Either screen will do, since gachas just opened may play their unlocking first.
    player.waitUntil("the gacha", [&] {
        return player.screen() == Screen::Gacha || player.screen() == Screen::GachaUnlockProduction;
    });
    EXPECT_THAT(server.sent("changeAvatar"), SizeIs(1));
    const Json settings = Json::parse(std::ifstream(player.dataFolder() / "settings.json"));
    // A flag missing from the file reads as false and fails, with its name in the message.
    for (const char* flag : {"tutorial_gacha_top", "tutorial_gacha_play", "tutorial_gacha_change_avatar",
                             "tutorial_gacha_get_present", "tutorial_gacha_open_gacha", "gacha_first_access"})
        EXPECT_EQ(settings.value(flag, false), true) << flag;
}

TEST_F(GachaTutorial, WithoutTheGuideThePlayButtonDrawsAtOnceAndAFailureCanBeRetried) {
    start({{"tutorial_gacha_top", true}});
    player.settle();
    EXPECT_FALSE(player.sees("これがハートガチャだ。ガチャポイントで引けるぞ。"));
    // The failure holds for one request: after cancelling, the player is still on the tutorial's
    // screen and the same button draws.
    server.fail("setGacha");
    player.tap(kPlay);
    player.answer("キャンセル");
    EXPECT_EQ(player.screen(), Screen::GachaTutorial);
    player.tap(kPlay);
    player.waitFor(Screen::Story);
}

TEST_F(GachaTutorial, AFailedChangeOfClothesCanBeGivenUpAndTriedAgain) {
    start({{"tutorial_gacha_top", true}});
    player.tap(kPlay);
    player.waitFor(Screen::Story);
    readStoryAndWatchDraw();
    player.waitFor("ガチャシート");
    player.tap("common_button_ok");
    player.waitFor("特典アバターGET!");
    player.tap("common_button_ok");
    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    player.back();
    player.waitFor(Screen::GachaTutorialResult);

    server.fail("changeAvatar");
    player.tap("avatar_button_change");
    player.answer("キャンセル");
    player.settle();
    player.tap("avatar_button_change");
    player.waitFor("ほう、よく似合っているじゃないか。");
    // The failed attempt is counted too. Giving it up leaves the button in place for the second
    // one, which succeeds.
    EXPECT_THAT(server.sent("changeAvatar"), SizeIs(2));
}

// With tutorial_gacha_play set the draw counts as made, so the gacha button leads straight to the
// result. The start method can't be used here, as it waits for the draw's own screen. The button
// to change clothes is gone after the relaunch, and the player resumes at the popup of the opened
// sheet.
TEST_F(GachaTutorial, AfterARelaunchTheDrawIsGoneAndThePlayerGoesOnFromTheOpenedGacha) {
    std::ofstream(player.dataFolder() / "settings.json")
        << Json{{"tutorial_gacha_top", true}, {"tutorial_gacha_play", true}};
    player.goHome();
    player.tap(kGachaButton);
    player.waitFor(Screen::GachaTutorialResult);
    player.waitFor("ガチャシートがOPENしたよ!");
    player.settle();
    player.shot("147-resumed");
    EXPECT_FALSE(player.sees("avatar_button_change"));
    player.tap("common_button_ok");
    player.hearGuide();
    player.tap("gacha_tutorial_button_gacha");
    player.waitUntil("the gacha", [&] {
        return player.screen() == Screen::Gacha || player.screen() == Screen::GachaUnlockProduction;
    });
    EXPECT_TRUE(server.sent("changeAvatar").empty());
}

}  // namespace
}  // namespace journey
