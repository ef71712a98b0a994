/*
 * Plays trainings against offered rivals and checks their price, their pay, the bonus, the
 * challenge that may follow and the history. Chance is taken out by queuing outcomes in the
 * account before a training is sent. A challenge then goes through two more actions in order: it
 * is accepted or declined, and an accepted one is settled. One fixture starts from an empty
 * history and a zero count, the other leaves the seeded ones in place.
 */
#include <gmock/gmock.h>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::SizeIs;

class MiniGameTest : public ServerTest {
protected:
    // Clears the three trainings and the count of two that a regular account starts with.
    // Otherwise the history of two trainings would hold five rows, and the bonus would come after
    // three excellent results instead of five.
    void SetUp() override { patch({{"minigame", {{"history", Json::array()}, {"excellentCount", 0}}}}); }

    /// Trains against the first rival offered, with the outcomes of the next chances given.
    Json train(const std::vector<bool>& chances) {
        // The first outcome decides whether the training is excellent, the second whether a
        // challenge is offered. They must be in place before the training is sent, as it uses them
        // up.
        patch({{"minigame", {{"queued", chances}}}});
        const Json rivals = send("minigame")["friend_list"];
        return send("setMinigame", {{"friend_search_code", rivals.at(0)["friend_search_code"]}});
    }
    Json profile() { return account()["profile"]; }
};

class MiniGameSeeding : public ServerTest {};

TEST_F(MiniGameSeeding, ARegularPlayerHasTrainedOnTheLastDaysNewestFirst) {
    const Json history = send("minigameHistory")["minigame_list"];
    ASSERT_THAT(history, SizeIs(3));
    EXPECT_GT(history[0]["timestamp"], history[1]["timestamp"]);
    EXPECT_EQ(history[0]["challenge_minigame_p"], 20);
    // The gold before the newest training is the total after the one before it, so the seeded rows
    // form one unbroken account.
    EXPECT_EQ(history[0]["total_gold"].get<int>() - history[0]["add_gold"].get<int>(), history[1]["total_gold"]);
    EXPECT_EQ(send("minigame")["excellent_count"], 2);
}

TEST_F(MiniGameTest, RivalsAreOtherPlayersChosenByChance) {
    const Json answer = send("minigame");
    ASSERT_THAT(answer["friend_list"], SizeIs(3));
    std::set<std::string> codes;
    for (const Json& rival : answer["friend_list"]) {
        EXPECT_NE(rival["friend_search_code"], send("userStatusDetail")["friend_search_code"]);
        EXPECT_FALSE(rival["nickname"].get<std::string>().empty());
        // Seeded players have pictures, which the game shows beside the player's own.
        EXPECT_TRUE(rival["thumbnail_filename"].get<std::string>().ends_with(".png")) << rival.dump();
        codes.insert(rival["friend_search_code"]);
    }
    // A set drops repeats, so three codes mean three different rivals.
    EXPECT_THAT(codes, SizeIs(3));
}

// Each training costs 20 stamina: 45 - 20 - 20 = 5. Gold goes from 1000 by 100 for the good one
// and 200 for the excellent one to 1300, and elegance from 50 by 5 and 10 to 65.
TEST_F(MiniGameTest, ATrainingCostsStaminaPaysByItsResultAndIsListedFirst) {
    patch({{"profile", {{"stamina", 45}, {"gold", 1000}, {"elegance", 50}}}});
    const Json good = train({false, false});
    EXPECT_EQ(good, Json::parse(R"({"result": 0, "excellentbonus_flg": 0, "appeal_id": -1, "add_minigame_point": 5,
                                     "add_gacha_point": 0, "add_gold": 100, "challenge_flg": 0,
                                     "newcomer_mission_list": [{"newcomer_mission_id": 2}],
                                     "newcomer_all_comp_flg": 0})"));
    const Json excellent = train({true, false});
    EXPECT_EQ(excellent["result"], 1);
    // The newcomer mission was reported with the first training and must not be reported again.
    EXPECT_FALSE(excellent.contains("newcomer_mission_list"));
    EXPECT_EQ(excellent["add_gold"], 200);
    EXPECT_EQ(profile()["stamina"], 5);
    EXPECT_EQ(profile()["gold"], 1300);
    EXPECT_EQ(send("minigame")["excellent_count"], 1);

    const Json history = send("minigameHistory")["minigame_list"];
    ASSERT_THAT(history, SizeIs(2));
    EXPECT_EQ(history[0]["result"], 1);
    EXPECT_EQ(history[0]["total_gold"], 1300);
    EXPECT_EQ(history[0]["total_minigame_p"], 65);
    EXPECT_EQ(history[1]["add_gold"], 100);
}

TEST_F(MiniGameTest, NineteenStaminaOrAnUnknownRivalIsRefused) {
    patch({{"profile", {{"stamina", 19}}}});
    const std::string rival = send("minigame")["friend_list"][0]["friend_search_code"];
    EXPECT_NE(statusOf("setMinigame", {{"friend_search_code", rival}}), 200);
    patch({{"profile", {{"stamina", 20}}}});
    EXPECT_NE(statusOf("setMinigame", {{"friend_search_code", "nobody"}}), 200);
    EXPECT_NE(statusOf("setMinigame", {{"friend_search_code", send("userStatusDetail")["friend_search_code"]}}), 200);
    // Passes with exactly the 20 stamina needed, which also shows that the refusals before it took
    // none.
    EXPECT_EQ(statusOf("setMinigame", {{"friend_search_code", rival}}), 200);
}

TEST_F(MiniGameTest, ARivalIsOneOfThoseThatTheGameOffers) {
    // Another player, however plainly dressed, is never offered, and would make every training excellent.
    const Json other = server_->answer(
        bodyOf(Json::array({{{"action", "userStatusDetail"}, {"data", Json::object()}}}), "another device"));
    const std::string code = other["response"][0]["data"]["friend_search_code"];
    EXPECT_EQ(statusOf("setMinigame", {{"friend_search_code", code}}), 403);
    EXPECT_EQ(statusOf("eventSetMinigame", {{"event_mst_id", 1}, {"friend_search_code", code}}), 403);
    // A seeded player is accepted by the same action, so the refusals above turn on who the rival
    // is.
    EXPECT_EQ(statusOf("setMinigame", {{"friend_search_code", friendCodeOf("エレナ")}}), 200);
}

TEST_F(MiniGameTest, TheFifthExcellentCarriesTheBonusAndNoChallenge) {
    patch({{"minigame", {{"excellentCount", 4}}}});
    const Json bonus = train({true, true});
    EXPECT_EQ(bonus["result"], 1);
    EXPECT_EQ(bonus["excellentbonus_flg"], 1);
    EXPECT_EQ(bonus["add_gacha_point"], 10);
    // The second outcome queued would have offered a challenge, but the bonus rules it out.
    EXPECT_EQ(bonus["challenge_flg"], 0);
    EXPECT_EQ(send("minigame")["excellent_count"], 0);
    // The history marks a bonus training with 2, although the answer to the training itself gave
    // 1.
    EXPECT_EQ(send("minigameHistory")["minigame_list"][0]["result"], 2);
    EXPECT_NE(statusOf("minigameChallenge", {{"selection", 1}}), 200);
}

TEST_F(MiniGameTest, AnAcceptedChallengeIsSettledOnceAndAddsToItsTraining) {
    patch({{"profile", {{"gold", 0}}}});
    EXPECT_EQ(train({true, true})["challenge_flg"], 1);
    // A challenge that is offered but not yet accepted cannot be settled.
    EXPECT_NE(statusOf("challengeResult"), 200);
    send("minigameChallenge", {{"selection", 1}});
    patch({{"minigame", {{"queued", {true}}}}});
    EXPECT_EQ(send("challengeResult"), Json::parse(R"({"minigame_result": 1, "challenge_result": 1,
                                     "add_minigame_point": 20, "add_gacha_point": 0, "add_gold": 100})"));
    EXPECT_NE(statusOf("challengeResult"), 200);
    EXPECT_EQ(profile()["gold"], 300);
    const Json latest = send("minigameHistory")["minigame_list"][0];
    // Settling adds to the row of its training instead of making a new one: 200 for the training
    // and 100 for the challenge give 300. The points stay apart, as 10 and 20.
    EXPECT_EQ(latest["add_gold"], 300);
    EXPECT_EQ(latest["total_gold"], 300);
    EXPECT_EQ(latest["training_minigame_p"], 10);
    EXPECT_EQ(latest["challenge_minigame_p"], 20);
}

TEST_F(MiniGameTest, ADeclinedChallengeCannotBeSettledAndTheHistoryKeepsTwenty) {
    train({false, true});
    send("minigameChallenge", {{"selection", 0}});
    EXPECT_NE(statusOf("challengeResult"), 200);
    EXPECT_NE(statusOf("minigameChallenge", {{"selection", 2}}), 200);

    // Enough for 21 trainings at 20 stamina each, 420 in all. With the one above, 22 have been
    // played, of which the list keeps 20.
    patch({{"profile", {{"stamina", 100'000}}}});
    for (int i = 0; i < 21; ++i) train({});
    EXPECT_THAT(send("minigameHistory")["minigame_list"], SizeIs(20));
}

}  // namespace
}  // namespace server
