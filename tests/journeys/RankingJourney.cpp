#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

constexpr char kOk[] = "common_button_ok";
constexpr char kTitle[] = "ランクインおめでとう";

/// The rankings, filled by the other players and by the player herself.
class Ranking : public Journey {
protected:
    void openRankings() {
        player.openFromMenu("menu_ranking", Screen::RankingTop);
        player.settle();
    }
};

TEST_F(Ranking, TheRankInIsToldOnceAndTheMonthlyListLeadsToTheRankedPlayer) {
    // Charm enough for the first place of the charm ranking.
    server.patch({{"profile", {{"charm", 5000}}}});
    player.goHome();
    openRankings();
    player.waitFor(kTitle);
    player.settle();
    player.shot("180-rank-in");
    EXPECT_TRUE(player.sees("アバターデイリーランキング"));
    EXPECT_TRUE(player.sees("1位"));
    player.tap(kOk);
    player.settle();
    player.shot("180-ranking-top");
    EXPECT_TRUE(player.sees("ranking_icon_number_1"));

    player.goHome();
    openRankings();
    EXPECT_FALSE(player.sees(kTitle));

    player.tap(Target("ranking_button_more").nth(0));
    player.waitFor(Screen::RankingList);
    player.step(2);
    player.shot("181-daily");
    player.tap("Monthly");
    player.step(2);
    player.shot("181-monthly");
    EXPECT_TRUE(player.sees("ルチア"));
    EXPECT_TRUE(player.sees("common_icon_friend"));
    // Each picture lies in its row, beside the name; the player, of whom the server has none, is drawn as she is
    // dressed rather than by the stock face.
    const std::vector<Json> picture = player.find("lucia");
    const std::vector<Json> name = player.find("ルチア");
    ASSERT_FALSE(picture.empty());
    const Json& nameRect = name[0]["rect"];
    EXPECT_LT(picture[0]["rect"][1].get<double>(), nameRect[1].get<double>() + nameRect[3].get<double>());
    EXPECT_FALSE(player.sees("ranking_icon_avatar"));
    player.tap("リリア");
    player.waitFor(Screen::StatusSelf);
}

TEST_F(Ranking, TheEleganceListShowsItsPlayersBestFirst) {
    player.goHome();
    openRankings();
    EXPECT_FALSE(player.sees(kTitle));
    player.tap(Target("ranking_button_more").nth(1));
    player.waitFor(Screen::RankingList);
    player.step(2);
    player.shot("181-elegance");
    EXPECT_TRUE(player.sees("エレガンスランキング"));
    // The most elegant first; rows are placed from the top.
    const std::vector<Json> first = player.find("ルチア");
    const std::vector<Json> second = player.find("ミレーヌ");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_LT(first[0]["rect"][1].get<double>(), second[0]["rect"][1].get<double>());
}

}  // namespace
}  // namespace journey
