/*
 * Checks friendship from both sides of each relation. The account acts through the game's actions
 * with send and statusOf, while the other players act through the server's develop routes, which
 * make a named player send a request, make progress or fill her list. Both change the same
 * relations, so a step by one side decides what the other may do next, and the tests depend on the
 * order of their calls.
 */
#include "DevelopmentRoutes.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// A regular account is friends with the first three, has a request from アデル, has asked ルチア, has never met エレナ
// and has put ベアトリス on the black list.
class FriendshipTest : public ServerTest {
protected:
    Json listed(const std::string& nickname) {
        // Json::array is spelled out so that the single row stays an array of one object, the form
        // the friend actions take.
        return {{"friend_list", Json::array({{{"friend_search_code", friendCodeOf(nickname)}}})}};
    }
    // Key 1 lists friends, 2 those who asked the account, 3 those it has asked and 4 players with
    // no tie to it. The order of the answer is kept, since the tests compare it.
    std::vector<std::string> names(int key) {
        std::vector<std::string> nicknames;
        const Json answer = send("friendList", {{"friend_key", key}});
        for (const Json& row : answer["friend_list"]) nicknames.push_back(row["nickname"]);
        return nicknames;
    }
    // Gives 0 for no tie, 1 for a friend, 2 for one who asked the account and 3 for one it has
    // asked.
    int status(const std::string& nickname) {
        return send("userStatus", {{"type", 1}, {"friend_search_code", friendCodeOf(nickname)}})["friend_status"];
    }
    /// Whether that player may still ask the account, which she may not once anything ties the two.
    bool canStillAsk(const std::string& nickname) {
        try {
            // This is a real request, not a dry run: when it succeeds, it stays pending with the
            // account until refused or approved. Errors other than GameError pass through and fail
            // the test.
            server_->develop(protocol::route::kRequest.name, {{"from", nickname}});
            return true;
        } catch (const GameError&) {
            return false;
        }
    }
};

using Names = std::vector<std::string>;

TEST_F(FriendshipTest, TheListsShowEachRelationAndFriendsProgressComesNewestFirst) {
    EXPECT_EQ(names(4), Names({"エレナ"}));
    send("addBlacklist", listed("エレナ"));
    EXPECT_EQ(names(1), Names({"ミレーヌ", "カミーユ", "ソフィア"}));
    EXPECT_EQ(names(2), Names({"アデル"}));
    EXPECT_EQ(names(3), Names({"ルチア"}));
    EXPECT_TRUE(names(4).empty());
    const Json blackList = send("blacklist")["black_list"];
    // The newest entry comes first, so エレナ stands before ベアトリス, who was there from the start.
    ASSERT_EQ(blackList.size(), 2u);
    EXPECT_EQ(blackList[0]["nickname"], "エレナ");
    EXPECT_EQ(blackList[1]["nickname"], "ベアトリス");
    EXPECT_EQ(send("friendList", {{"friend_key", 2}})["friend_list"][0]["message"],
              "同じレオンハルト様推しです！仲良くしてください。");
    EXPECT_EQ((std::vector{status("ミレーヌ"), status("アデル"), status("ルチア")}), (std::vector{1, 2, 3}));
    EXPECT_EQ(statusOf("userStatus", {{"type", 1}, {"friend_search_code", friendCodeOf("エレナ")}}), 422);
    EXPECT_NE(statusOf("userStatus", {{"type", 1}, {"friend_search_code", "nobody"}}), 200);

    // A minute passes so that ソフィア's progress has a later time than what the history already held.
    advance(60);
    server_->develop(protocol::route::kProgress.name, {{"from", "ソフィア"}});
    const Json history = send("friendProgress")["history"];
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0]["friend_search_code"], friendCodeOf("ソフィア"));
}

TEST_F(FriendshipTest, ARequestIsTheNewcomersMissionAndEachRefusalChangesNeitherSide) {
    // Builds one batch of two actions, the request and a message to the same player, to show what
    // becomes of the second when the first is refused.
    const auto request = [&](const char* nickname) {
        return Json::array({{{"action", "friendRequest"}, {"data", listed(nickname)}},
                            {{"action", "sendMessage"},
                             {"data", {{"friend_search_code", friendCodeOf(nickname)}, {"message", "よろしく"}}}}});
    };
    send("addBlacklist", listed("エレナ"));
    // Four different ties give the same refusal: black-listed, already a friend, already asked,
    // and already asking the account.
    EXPECT_EQ(statusOf("friendRequest", listed("エレナ")), 422);
    EXPECT_EQ(statusOf("friendRequest", listed("ミレーヌ")), 422);
    EXPECT_EQ(statusOf("friendRequest", listed("ルチア")), 422);
    EXPECT_EQ(statusOf("friendRequest", listed("アデル")), 422);
    // Three friends fill a limit of 3. エレナ must leave the black list first, or the answer would be
    // 422 again and not the 493 for a full list.
    patch({{"profile", {{"friendLimit", 3}}}});
    send("deleteBlacklist", listed("エレナ"));
    EXPECT_EQ(statusOf("friendRequest", listed("エレナ")), 493);
    const std::size_t messages = account()["messages"]["history"].size();
    EXPECT_EQ(server_->answer(bodyOf(request("エレナ")))["header"]["status"], 493);
    // The refused request stops the whole batch, so the message behind it is not stored either.
    EXPECT_EQ(account()["messages"]["history"].size(), messages);
    EXPECT_EQ(status("エレナ"), 0);
    EXPECT_TRUE(canStillAsk("エレナ"));
    // The check above left a request from エレナ. It has to go, because the account cannot ask
    // someone who is already asking, as アデル showed.
    send("friendRefuse", listed("エレナ"));
    patch({{"profile", {{"friendLimit", 20}}}});

    const Json answer = server_->answer(bodyOf(request("エレナ")));
    ASSERT_EQ(answer["header"]["status"], 200) << answer;
    EXPECT_EQ(answer["response"][0]["data"]["newcomer_mission_list"][0]["newcomer_mission_id"], 3);
    EXPECT_EQ(status("エレナ"), 3);
    EXPECT_FALSE(canStillAsk("エレナ"));
    send("friendCancel", listed("エレナ"));
    // The first cancel removed the request, so a second finds nothing to cancel.
    EXPECT_EQ(statusOf("friendCancel", listed("エレナ")), 422);
    EXPECT_TRUE(canStillAsk("エレナ"));
    // The request made by the check above now stands last, behind アデル's.
    EXPECT_EQ(send("friendList", {{"friend_key", 2}})["friend_list"].back()["nickname"], "エレナ");
}

TEST_F(FriendshipTest, AnAcceptanceWithinTheLimitsMakesFriendsOnBothSides) {
    patch({{"profile", {{"friendLimit", 3}}}});
    EXPECT_EQ(statusOf("friendApproval", listed("アデル")), 495);
    Json all = listed("アデル");
    all["summary_flg"] = 1;
    // The same full list is refused with 494 instead of 495 when summary_flg is set.
    EXPECT_EQ(statusOf("friendApproval", all), 494);
    // ルチア was asked by the account and never asked it, so there is nothing to approve. The limit
    // is still 3 here, so this refusal comes ahead of the one for a full list.
    EXPECT_EQ(statusOf("friendApproval", listed("ルチア")), 422);
    patch({{"profile", {{"friendLimit", 20}}}});
    send("friendApproval", all);
    EXPECT_EQ(status("アデル"), 1);
    EXPECT_FALSE(canStillAsk("アデル"));
    send("sendGreeting", {{"greeting_type", 0}, {"friend_list", listed("アデル")["friend_list"]}});
    // A new friend is added at the end of the list, hence back().
    EXPECT_EQ(send("friendList", {{"friend_key", 1}})["friend_list"].back()["friend_count"], 1);
}

TEST_F(FriendshipTest, AGreetingPaysOnceADayAndTheBlackListSeparatesBothSides) {
    const int gold = account()["profile"]["gold"];
    const Json greeting = {{"greeting_type", 0}, {"friend_list", listed("ミレーヌ")["friend_list"]}};
    send("sendGreeting", greeting);
    EXPECT_EQ(account()["profile"]["gold"], gold + 10);
    EXPECT_NE(statusOf("sendGreeting", greeting), 200);
    EXPECT_EQ(send("friendList", {{"friend_key", 1}})["friend_list"][0]["greeting_flg"], 1);

    send("addBlacklist", listed("ミレーヌ"));
    EXPECT_EQ(names(1), Names({"カミーユ", "ソフィア"}));
    const Json history = account()["messages"]["history"];
    // Black-listing ミレーヌ also takes her earlier message out of the account's history.
    for (const Json& message : history) EXPECT_NE(message["text"], "第3章の舞踏会、ドキドキしました！");
    EXPECT_FALSE(canStillAsk("ミレーヌ"));
    EXPECT_NE(statusOf("sendMessage", {{"friend_search_code", friendCodeOf("ミレーヌ")}, {"message", "ごめんね"}}),
              200);
    send("deleteBlacklist", listed("ミレーヌ"));
    EXPECT_EQ(statusOf("deleteBlacklist", listed("ミレーヌ")), 422);
    // Leaving the black list does not bring the friendship back: a friend could not ask again.
    EXPECT_TRUE(canStillAsk("ミレーヌ"));
}

TEST_F(FriendshipTest, TheFirstMessageOfTheDayToAFriendPaysAndAFullListTakesNoRequest) {
    const int gold = account()["profile"]["gold"];
    const auto write = [&](const char* nickname) {
        send("sendMessage", {{"friend_search_code", friendCodeOf(nickname)}, {"message", "こんにちは！"}});
    };
    write("ミレーヌ");
    // The second message of the day is accepted but pays nothing, so the gold rises by 10 and not
    // 20.
    write("ミレーヌ");
    EXPECT_EQ(account()["profile"]["gold"], gold + 10);
    const Json friends = send("friendList", {{"friend_key", 1}})["friend_list"];
    EXPECT_EQ(friends[0]["nickname"], "ミレーヌ");
    EXPECT_EQ(friends[0]["message_flg"], 1);
    EXPECT_EQ(friends[1]["message_flg"], 0);
    advance(24 * 60 * 60);
    write("ミレーヌ");
    EXPECT_EQ(account()["profile"]["gold"], gold + 20);

    // A friendship ended and made again on one day pays no second time.
    const Json greeting = {{"greeting_type", 0}, {"friend_list", listed("ミレーヌ")["friend_list"]}};
    send("sendGreeting", greeting);
    // Each round ends the friendship and makes it again. The greeting stays marked as sent and the
    // message stays unpaid, so the sum is 10 for each of two days' messages and 10 for one
    // greeting: 30.
    for (int cycle = 0; cycle < 3; ++cycle) {
        send("deleteFriend", listed("ミレーヌ"));
        server_->develop(protocol::route::kRequest.name, {{"from", "ミレーヌ"}});
        send("friendApproval", listed("ミレーヌ"));
        EXPECT_EQ(send("friendList", {{"friend_key", 1}})["friend_list"].back()["greeting_flg"], 1);
        EXPECT_EQ(statusOf("sendGreeting", greeting), 422);
        write("ミレーヌ");
    }
    EXPECT_EQ(account()["profile"]["gold"], gold + 30);

    EXPECT_EQ(send("status")["invite_id"], send("invitation")["invite_id"]);
    server_->develop(protocol::route::kFill.name, {{"from", "エレナ"}});
    // The list that is full here is エレナ's, and the code, 425, differs from the 493 for the
    // account's own.
    EXPECT_EQ(statusOf("friendRequest", listed("エレナ")), 425);
}

}  // namespace
}  // namespace server
