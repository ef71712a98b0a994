#include <filesystem>
#include <fstream>

#include "tests/journeys/GachaAccount.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/support/Paths.h"

namespace journey {
namespace {

using testing::IsEmpty;

/// A phone of twice the pixels to the point: the layouts' 640 points across take 1280 pixels.
constexpr char kTwiceTheDensity[] = "1280x1920";
constexpr char kContinue[] = "mypage_button_story";
constexpr char kTapIcon[] = "story_icon_tap";

/// On a screen of twice the pixels, the game draws the pictures made at twice the size and rasterises its labels at
/// the screen's pixels, so that nothing is enlarged and soft.
class Density : public Journey {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(test::buildFolder() / "content/dense"))
            GTEST_SKIP() << "the pictures at twice the size are not built (./check density builds them)";
        player.setSize(kTwiceTheDensity);
    }
    /// `settled`: once nothing moves any more; a movie is looked at while it plays.
    void expectSharp(const std::string& name, bool settled = true) {
        if (settled) player.settle();
        player.shot(name);
        const std::vector<std::string> soft = player.command("stats")["scaled_up"];
        EXPECT_THAT(soft, IsEmpty()) << "on " << name;
    }
};

TEST_F(Density, TheTitleMyPageAPopupAndTheStoryAreDrawnAtTheScreensPixels) {
    server.patch({{"story", {{"step", "1-1"}}}});
    player.launch();
    player.waitFor(Screen::Title);
    expectSharp("density-title");

    player.start();
    player.waitFor(Screen::MyPage);
    player.waitUntil("the news", [&] { return player.popups() > 0; });
    expectSharp("density-news");
    player.tap("common_button_close.png");
    player.waitUntil("the news to close", [&] { return player.popups() == 0; });
    expectSharp("density-mypage");

    player.tap(kContinue);
    player.waitFor(Screen::Story);
    player.tapScreen();
    player.waitFor(kTapIcon);
    expectSharp("density-story");
}

TEST_F(Density, TheIconsComposedOfAnItemAndItsFrameAreDrawnAtTheScreensPixels) {
    player.launch();
    player.goHome();
    player.tap("common_icon_present");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    expectSharp("density-presents");
}

TEST_F(Density, TheOpeningMovieIsDrawnAtTheScreensPixels) {
    player.launch();
    player.pressStart();
    player.waitUntil("the movie", [&] {
        const Json nodes = player.command("tree")["nodes"];
        return std::ranges::any_of(nodes, [](const Json& node) { return node["class"] == "MovieView"; });
    });
    player.step(3);
    expectSharp("density-movie", false);
}

TEST_F(Density, TheGachasProductionWithItsEffectAndParticlesIsDrawnAtTheScreensPixels) {
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"gacha_first_access", true}};
    server.patch({{"profile", {{"gachaPoints", 350}}}, {"gacha", {{"hasFreeDraw", false}}}});
    player.goHome();
    openFirstGachaDetail(player);
    player.tap("gacha_button_play_multi");
    player.waitFor(Screen::GachaProduction);
    player.step(1.5);
    expectSharp("density-gacha-production", false);
}

TEST_F(Density, TheServersBannerAndTheWebPageItLeadsToAreDrawnAtTheScreensPixels) {
    player.goHome();
    player.tap("common_global_navigation_button_event");
    player.waitFor(Screen::EventTop);
    player.waitFor("promotion.png");
    expectSharp("density-events");

    player.tap("promotion.png");
    player.waitFor(Screen::BrennixTop);
    player.waitFor("星詠みの庭");
    expectSharp("density-promotion");
}

}  // namespace
}  // namespace journey
