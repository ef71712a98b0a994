/*
 * Exercises the player's messages and friendships through the actions that list, send and delete
 * them, starting from the regular account's friends and black list. The helpers turn a nickname
 * into request data and an answer into comparable rows, so that a test can state a whole list in
 * its expected order. Where the regular account has nothing suitable, a development route makes
 * another character write or ask.
 */
#include "DevelopmentRoutes.h"
#include "server/core/Calendar.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// A regular account has a message from ミレーヌ, greetings from カミーユ and ソフィア, has written to カミーユ and has
// put ベアトリス on the black list.
class MessageHistoryTest : public ServerTest {
protected:
    Json with(const std::string& nickname) { return {{"friend_search_code", friendCodeOf(nickname)}}; }
    // Key 0 leaves out the player's own messages and key 1 includes them; the first test expects
    // key 2 to be refused.
    Json messages(int key) { return send("messageList", {{"message_key", key}})["message_list"]; }
    Json greetAll() {
        Json friends = Json::array();
        for (const char* nickname : {"ミレーヌ", "カミーユ", "ソフィア"}) friends.push_back(with(nickname));
        return send("sendGreeting", {{"greeting_type", 1}, {"friend_list", friends}});
    }
};

// One message reduced to what the tests compare. In the rows expected below, sender type 0 is a
// message from another, 1 is the player's own and 2 is a greeting from another.
struct Row {
    std::string nickname;
    int senderType;
    std::string text;
    bool operator==(const Row&) const = default;
};

// Keeps the order of the answer, so comparing the result also checks the sorting.
std::vector<Row> rowsOf(const Json& list) {
    std::vector<Row> rows;
    for (const Json& row : list) rows.push_back({row["nickname"], row["sender_type"], row["message_text"]});
    return rows;
}

TEST_F(MessageHistoryTest, TheHistoryComesNewestFirstWithOrWithoutTheOwnAndNamesEachWriter) {
    const std::vector<Row> received = {{"ソフィア", 2, "ごきげんよう！"},
                                       {"カミーユ", 2, "ごきげんよう！"},
                                       {"ミレーヌ", 0, "第3章の舞踏会、ドキドキしました！"}};
    EXPECT_EQ(rowsOf(messages(0)), received);
    // Sent directly rather than through messages(), because the key echoed beside the list is
    // checked too.
    const Json all = send("messageList", {{"message_key", 1}});
    EXPECT_EQ(all["message_key"], 1);
    const std::string me = account()["profile"]["nickname"];
    std::vector<Row> everything = received;
    // The player's own message falls between カミーユ's greeting and ミレーヌ's message, which makes it
    // index 2 and moves ミレーヌ's to index 3, the two rows examined below.
    everything.insert(everything.begin() + 2, {me, 1, "いつもあいさつありがとう！"});
    EXPECT_EQ(rowsOf(all["message_list"]), everything);

    const Json& mine = all["message_list"][2];
    EXPECT_EQ(mine["avatar_img_url"], "");
    EXPECT_EQ(mine["friend_search_code"], send("userStatusDetail")["friend_search_code"]);
    const Json& mirene = all["message_list"][3];
    EXPECT_TRUE(mirene["avatar_img_url"].get<std::string>().ends_with("/avatars/mirene.png")) << mirene;
    EXPECT_EQ(mirene["chara_id"], 1);
    EXPECT_EQ(mirene["friend_search_code"], friendCodeOf("ミレーヌ"));
    EXPECT_NE(statusOf("messageList", {{"message_key", 2}}), 200);

    // Black-listing her takes away whatever she said, and her message can no longer be answered by anyone else either.
    send("addBlacklist", {{"friend_list", Json::array({with("ミレーヌ")})}});
    // Of the three received rows, only the two greetings remain.
    EXPECT_EQ(messages(0).size(), 2u);
}

TEST_F(MessageHistoryTest, AGreetingToSeveralFriendsIsOneRowAndGoesWholly) {
    // A day later, the new greeting is newer than everything the account began with and so comes
    // first in the list.
    advance(kSecondsPerDay);
    greetAll();
    Json all = messages(1);
    ASSERT_EQ(all[0]["sender_type"], 1);
    // Three recipients share this single row, while the row after it, which stands for no group,
    // counts 0.
    EXPECT_EQ(all[0]["summary_count"], 3);
    EXPECT_EQ(all[0]["greeting_flg"], 1);
    EXPECT_EQ(all[1]["summary_count"], 0);
    const std::size_t rows = all.size();

    // The entries run in order, so the list asked for last, response 2, must already lack both
    // deleted rows. Asking again in a separate batch shows that the deletions were kept.
    const Json batch = Json::array({{{"action", "deleteMessage"}, {"data", {{"message_id", all[0]["message_id"]}}}},
                                    {{"action", "deleteMessage"}, {"data", {{"message_id", all[1]["message_id"]}}}},
                                    {{"action", "messageList"}, {"data", {{"message_key", 1}}}}});
    const Json answer = server_->answer(bodyOf(batch));
    ASSERT_EQ(answer["header"]["status"], 200) << answer;
    EXPECT_EQ(answer["response"][2]["data"]["message_list"].size(), rows - 2);
    EXPECT_EQ(messages(1).size(), rows - 2);
    // The newest of the rest was ソフィア's greeting, so nothing is left between her and the player.
    EXPECT_TRUE(send("friendMessageMe", with("ソフィア"))["friend_list"].empty());
    // A message that is already gone cannot be deleted a second time.
    EXPECT_NE(statusOf("deleteMessage", {{"message_id", all[0]["message_id"]}}), 200);
}

TEST_F(MessageHistoryTest, AConversationAndWhatAnotherWroteAreRefusedAcrossTheBlackList) {
    const Json conversation = send("friendMessageMe", with("カミーユ"));
    EXPECT_EQ(conversation["nickname"], "カミーユ");
    EXPECT_TRUE(conversation["avatar_thumbnail_url"].get<std::string>().ends_with("/avatars/camille.png"));
    const std::string me = account()["profile"]["nickname"];
    // Rows of a conversation are compared without a nickname, since the other's name is given once
    // beside the list. Both sides therefore leave it blank.
    const std::vector<Row> exchanged = {{"", 2, "ごきげんよう！"}, {"", 1, "いつもあいさつありがとう！"}};
    std::vector<Row> read;
    for (const Json& row : conversation["friend_list"]) read.push_back({"", row["sender_type"], row["message_text"]});
    EXPECT_EQ(read, exchanged);

    server_->develop(protocol::route::kMessage.name, {{"from", "カミーユ"}, {"text", "今日も舞踏会ね"}});
    const Json written = send("friendMessageOthers", with("カミーユ"))["friend_list"];
    // The newly written message comes first, and the player's own message to カミーユ is absent,
    // unlike in the conversation above.
    EXPECT_EQ(rowsOf(written),
              (std::vector<Row>{{"カミーユ", 0, "今日も舞踏会ね"}, {"カミーユ", 2, "ごきげんよう！"}}));
    EXPECT_FALSE(written[0]["avatar_thumbnail_url"].get<std::string>().empty());

    // ベアトリス is on the black list from the start, so these are refused without any preparation.
    for (const char* action : {"friendMessageMe", "friendMessageOthers", "userStatus"})
        EXPECT_EQ(statusOf(action, with("ベアトリス")), 422) << action;
    EXPECT_NE(statusOf("friendMessageMe", {{"friend_search_code", "nobody"}}), 200);
}

TEST_F(MessageHistoryTest, AnotherPlayersStatusShowsHerOutfitAndRemovingAFriendKeepsTheMessages) {
    const Json status = send("userStatus", with("ミレーヌ"));
    // Only the item ids are gathered, because the test asks whether two items are worn and not in
    // which order they come.
    std::vector<int> items;
    for (const Json& item : status["avatar_item_list"]) items.push_back(item["item_mst_id"]);
    EXPECT_NE(std::ranges::find(items, 10402), items.end());
    EXPECT_NE(std::ranges::find(items, 10101), items.end());
    EXPECT_EQ(status["friend_status"], 1);

    send("deleteFriend", {{"friend_list", Json::array({with("ミレーヌ")})}});
    EXPECT_EQ(send("userStatus", with("ミレーヌ"))["friend_status"], 0);
    // Key 1 lists the player's friends, which are down to two after the removal.
    EXPECT_EQ(send("friendList", {{"friend_key", 1}})["friend_list"].size(), 2u);
    // The list is newest first, so the last row is the oldest: ミレーヌ's message, still there after
    // the friendship has ended.
    EXPECT_EQ(rowsOf(messages(0)).back().nickname, "ミレーヌ");
    // Removing someone who is no longer a friend is refused rather than passed over, so repeating
    // the same request gives 422.
    EXPECT_EQ(statusOf("deleteFriend", {{"friend_list", Json::array({with("ミレーヌ")})}}), 422);
    EXPECT_EQ(statusOf("deleteFriend", {{"friend_list", Json::array({with("アデル")})}}), 422);
    // She no longer counts the player among her friends either: she may ask again.
    server_->develop(protocol::route::kRequest.name, {{"from", "ミレーヌ"}});
}

}  // namespace
}  // namespace server
