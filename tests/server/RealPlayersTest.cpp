#include <gmock/gmock.h>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::Contains;

const Json kInEvent = {{"event_mst_id", 1}};

/// Two people who play against one server, in the seeded world.
class RealPlayersTest : public ServerTest {
protected:
    Json sendAs(const std::string& device, const char* action, const Json& data = Json::object()) {
        const Json answer = server_->answer(bodyOf(Json::array({{{"action", action}, {"data", data}}}), device));
        EXPECT_EQ(answer["header"]["status"], status::kOk) << action << answer;
        return answer["response"][0]["data"];
    }
    std::string codeOf(const std::string& device) { return sendAs(device, "userStatusDetail")["friend_search_code"]; }

    static std::vector<std::string> codesIn(const Json& list) {
        std::vector<std::string> codes;
        for (const Json& row : list) codes.push_back(row["friend_search_code"]);
        return codes;
    }
};

TEST_F(RealPlayersTest, TwoRealPlayersSeeEachOtherInTheRankingsTheEventRankingAndTheRecommendations) {
    const int placeAlone = send("eventStatus", kInEvent)["ranking"];
    const std::string mine = codeOf("device"), hers = codeOf("second device");
    // The second, made last, is the one that patches reach: she is the best of all.
    patch({{"profile", {{"charm", 99999}, {"totalElegance", 99999}}},
           {"eventStory", {{"events", {{"1", {{"beauty", 99999}}}}}}}});

    for (const int category : {0, 1}) {
        const Json ranked = send("rankingList", {{"ranking_category", category}});
        ASSERT_FALSE(ranked["history"].empty());
        EXPECT_EQ(ranked["history"][0]["friend_search_code"], hers) << category;
    }
    // Both have charm; the first has no elegance yet.
    EXPECT_THAT(codesIn(send("rankingList", {{"ranking_category", 0}})["monthly"]), Contains(mine));
    EXPECT_EQ(send("rankingTop")["ranking_list"]["avatar_ranking"]["user_list"].size(), 9u);
    EXPECT_EQ(sendAs("second device", "rankInformation")["ranking_list"].size(), 6u);
    EXPECT_EQ(send("eventStatus", kInEvent)["ranking"], placeAlone + 1);
    EXPECT_EQ(sendAs("second device", "eventStatus", kInEvent)["ranking"], 1);

    // Each is the other's first recommendation, as the one who played last; the seeded players whom the regular
    // player does not know follow.
    const Json forHer = sendAs("second device", "friendList", {{"friend_key", 4}})["friend_list"];
    ASSERT_FALSE(forHer.empty());
    EXPECT_EQ(forHer[0]["friend_search_code"], mine);
    const Json forMe = send("friendList", {{"friend_key", 4}})["friend_list"];
    ASSERT_FALSE(forMe.empty());
    EXPECT_EQ(forMe[0]["friend_search_code"], hers);
    EXPECT_EQ(forMe.size(), 2u);
}

}  // namespace
}  // namespace server
