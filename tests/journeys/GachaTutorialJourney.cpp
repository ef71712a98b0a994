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
    void start(const Json& settings = Json::object()) {
        std::ofstream(player.dataFolder() / "settings.json") << settings;
        player.goHome();
        player.tap(kGachaButton);
        player.waitFor(Screen::GachaTutorial);
    }
    int points() { return server.account()["profile"]["gachaPoints"]; }
};

TEST_F(GachaTutorial, TheGuidePointsAtTheFreeDrawWhoseStoryLeadsToTheProduction) {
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
    EXPECT_EQ(draws[0], Json({{"gacha_mst_id", kFirstGacha}, {"gacha_play_count", 1}}));
    EXPECT_THAT(server.sent("gachaTutorial"), SizeIs(1));
    EXPECT_TRUE(server.sent("newcomerTop").empty());
    EXPECT_EQ(points(), pointsBefore + 100);

    player.waitUntil("the story to end", [&] {
        if (player.screen() == Screen::GachaProduction) return true;
        player.tapScreen();
        player.step(0.5);
        return false;
    });
    // The draw is made once, however the story was left.
    EXPECT_THAT(server.sent("setGacha"), SizeIs(1));
}

TEST_F(GachaTutorial, WithoutTheGuideThePlayButtonDrawsAtOnceAndAFailureCanBeRetried) {
    start({{"tutorial_gacha_top", true}});
    player.settle();
    EXPECT_FALSE(player.sees("これがハートガチャだ。ガチャポイントで引けるぞ。"));
    server.fail("setGacha");
    player.tap(kPlay);
    player.answer("キャンセル");
    EXPECT_EQ(player.screen(), Screen::GachaTutorial);
    player.tap(kPlay);
    player.waitFor(Screen::Story);
}

}  // namespace
}  // namespace journey
