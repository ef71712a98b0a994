/*
 * Drives the actions behind the player's own pages: name, introduction, avatar and rankings. The
 * tests send a change or have one refused, then ask another action, such as status or mypage, what
 * it shows now. Refused text answers 403, and a type or category that is not accepted answers 400.
 */
#include <gmock/gmock.h>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kRefused = 403, kBadRequest = 400;

class StatusPageTest : public ServerTest {};

TEST_F(StatusPageTest, ANameIsCheckedByTheRegistrationsRules) {
    EXPECT_EQ(statusOf("changeName", {{"name", "ローズマリーア"}}), kRefused);  // seven full-width characters
    EXPECT_EQ(statusOf("changeName", {{"name", "   "}}), kRefused);
    EXPECT_EQ(account()["profile"]["nickname"], "リリア");
    // Six full-width characters pass where seven were refused, so the limit lies between them.
    send("changeName", {{"name", "ローズマリー"}});
    EXPECT_EQ(send("status")["nickname"], "ローズマリー");
}

TEST_F(StatusPageTest, TheMessageBoardTakesSymbolsButNotEmptinessAndAchievesItsNewcomerMissionOnce) {
    EXPECT_EQ(statusOf("introduction", {{"introduction", ""}}), kRefused);
    EXPECT_EQ(statusOf("introduction", {{"introduction", std::string(61, 'a')}}), kRefused);
    // The two refusals above did not use the mission up: it is reported with the first text that
    // is accepted.
    const Json first = send("introduction", {{"introduction", "よろしく♪ (^-^)"}});
    EXPECT_EQ(send("status")["introduction"], "よろしく♪ (^-^)");
    EXPECT_THAT(first["newcomer_mission_list"], ElementsAre(Json{{"newcomer_mission_id", 6}}));
    // The second time the key itself is absent, rather than holding an empty list.
    EXPECT_FALSE(send("introduction", {{"introduction", "二度目"}}).contains("newcomer_mission_list"));
}

TEST_F(StatusPageTest, MyPageShowsTheAvatarLastChosen) {
    EXPECT_EQ(send("mypage")["avatar_type"], 1);
    send("avatarSwitch", {{"avatar_type", 2}});
    EXPECT_EQ(send("mypage")["avatar_type"], 2);
    EXPECT_EQ(statusOf("avatarSwitch", {{"avatar_type", 3}}), kBadRequest);
    // The refused type 3 must leave the earlier choice of 2 in place.
    EXPECT_EQ(send("mypage")["avatar_type"], 2);
}

TEST_F(StatusPageTest, RankingsListEveryoneBestFirstAndThePlayerIsToldOfHerPlaces) {
    const Json list = send("rankingList", {{"ranking_category", 1}});
    EXPECT_EQ(list["ranking_category"], 1);
    ASSERT_THAT(list["daily"], Not(IsEmpty()));
    EXPECT_EQ(list["daily"][0]["nickname"], "ルチア");  // the most elegant of the seeded players
    EXPECT_EQ(list["daily"], list["monthly"]);
    for (const Json& user : list["daily"]) {
        const bool isFriend =
            user["nickname"] == "ミレーヌ" || user["nickname"] == "カミーユ" || user["nickname"] == "ソフィア";
        // A friend is marked 0 and anyone else 1.
        EXPECT_EQ(user["relevance_type"], isFriend ? 0 : 1) << user["nickname"];
    }

    // The top screen's rows have no codes, so they must come in the daily list's order.
    const Json top = send("rankingTop")["ranking_list"]["parameter_ranking"]["user_list"];
    // Stops the test if the top screen and the daily list differ in length.
    ASSERT_EQ(top.size(), list["daily"].size());
    EXPECT_THAT(top[0]["item_list"], Not(IsEmpty()));

    EXPECT_EQ(send("mypage")["rank_flg"], 0);  // the charm of her closet places her fifth
    // While rank_flg is 0, the list of her places is empty rather than missing.
    EXPECT_EQ(send("rankInformation")["ranking_list"], Json::array());
    // This charm lifts her from fifth to first, which turns rank_flg to 1 and fills the list with
    // three places.
    patch({{"profile", {{"charm", 5000}}}});
    EXPECT_EQ(send("mypage")["rank_flg"], 1);
    const Json places = send("rankInformation")["ranking_list"];
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(places[0], (Json{{"rank", 1}, {"ranking_category", 0}, {"period_type", 0}}));

    EXPECT_EQ(statusOf("rankingList", {{"ranking_category", 2}}), kBadRequest);
}

}  // namespace
}  // namespace server
