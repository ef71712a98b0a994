/*
 * Sends messages to the server in batches and compares the status that comes back, first by what
 * the text holds and then by how writer and recipient stand to each other. One helper builds a
 * batch of a single message, and another looks up the recipient's code and sends that batch. Where
 * a message has to travel beside another action, the tests take the single entry out of the built
 * batch. They also read the account back, since a status alone does not show what was stored.
 */
#include "DevelopmentRoutes.h"
#include "tests/server/LoopbackTest.h"
#include "tests/support/TextCases.h"

namespace server {
namespace {

// A regular account is friends with ミレーヌ, has asked ルチア, has been asked by アデル and has never met エレナ.
class MessageRulesTest : public LoopbackTest {
protected:
    Json writing(const std::string& code, const std::string& text) {
        return Json::array({{{"action", "sendMessage"}, {"data", {{"friend_search_code", code}, {"message", text}}}}});
    }
    /// The status of a message to that player, after which a refused one has left everything as it was.
    int write(const std::string& nickname, const std::string& text) {
        return statusOfBatch(writing(friendCodeOf(nickname), text));
    }
    // Counts pieces, not bytes: 50 times "薔" is 50 characters but 150 bytes of UTF-8.
    static std::string times(int count, const std::string& piece) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    }
};

// The limit is one of width: a narrow character counts one and a wide one two, up to 100. So 50
// "薔" just fit, one "a" more makes 101 and is refused, and the half-width "ｱ" after 99 "a" still
// fits.
TEST_F(MessageRulesTest, AMessageKeepsToTheGamesInputRules) {
    const struct {
        std::string text;
        int status;
    } cases[] = {
        {times(100, "a"), status::kOk},
        {times(50, "薔"), status::kOk},
        {times(99, "a") + "ｱ", status::kOk},
        {"お仲間になってください！よろしくお願いします♪", status::kOk},
        {times(101, "a"), status::kRefused},
        {times(50, "薔") + "a", status::kRefused},
        {std::string(990 << 10, 'a'), status::kRefused},
        {"", status::kRefused},
        {" \u3000 ", status::kRefused},
        {"こんにちは\u202Eはらはら", status::kRefused},
        {"見えない\u200Bすきま", status::kRefused},
        {"改行\nあり", status::kRefused},
        {"鳴る\x07", status::kRefused},
        {"絵文字\U0001F600", status::kRefused},
        {"<b>太字</b>", status::kRefused},
        {"死ね", status::kRefused},
    };
    for (const auto& [text, status] : cases) EXPECT_EQ(write("ミレーヌ", text), status) << text.substr(0, 40);
    // The fourth case is the last one accepted, so it must still end the history after the refused
    // ones below it. An accepted case added further down would change what is expected here.
    const Json history = account()["messages"]["history"];
    EXPECT_EQ(history.back()["text"], "お仲間になってください！よろしくお願いします♪");
}

TEST_F(MessageRulesTest, EachTextIsTakenExactlyWhenTheGameSendsIt) {
    using test::TextField;
    const std::string stranger = friendCodeOf("エレナ"), friendCode = friendCodeOf("ミレーヌ");
    server_->develop(protocol::route::kMessage.name, {{"from", "ミレーヌ"}, {"text", "お元気？"}});
    // Fetched before the loop writes anything, while the message just planted is the first row.
    // The reply case below needs its id.
    const int received = send("messageList", {{"message_key", 0}})["message_list"][0]["message_id"];
    const auto entry = [](const char* action, const Json& data) { return Json{{"action", action}, {"data", data}}; };
    // The request carries no text of its own; the text comes from the message entry that follows
    // it in the batch.
    const Json askingHer = entry("friendRequest", {{"friend_list", {{{"friend_search_code", stranger}}}}});
    for (const auto& [field, text, isSent] : test::kTextCases) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        switch (field) {
            case TextField::RequestMessage:
                // As the game sends it: the request, and its message in the same batch.
                if (const bool isTaken =
                        statusOfBatch(Json::array({askingHer, writing(stranger, text)[0]})) == status::kOk;
                    isTaken != isSent || !isTaken) {
                    EXPECT_EQ(isTaken, isSent);
                    break;
                }
                EXPECT_EQ(account()["friends"]["sent"].back()["message"], text);
                // Withdraws the request, so that the next case can ask the same player again from
                // the same starting point.
                send("friendCancel", askingHer["data"]);
                break;
            case TextField::Message:
                EXPECT_EQ(write("ミレーヌ", text) == status::kOk, isSent);
                // The same text must fare alike as a reply, which differs from a fresh message by
                // naming the message that it answers.
                EXPECT_EQ(statusOfBatch(Json::array({entry("sendMessage", {{"friend_search_code", friendCode},
                                                                           {"message_id", received},
                                                                           {"message", text}})})) == status::kOk,
                          isSent)
                    << "as a reply";
                break;
            case TextField::Introduction:
                EXPECT_EQ(statusOfBatch(Json::array({entry("introduction", {{"introduction", text}})})) == status::kOk,
                          isSent);
                break;
        }
    }
}

TEST_F(MessageRulesTest, AMessageGoesToAFriendOrWithTheWritersOwnRequestAndNeverAcrossABlackList) {
    EXPECT_EQ(write("エレナ", "はじめまして"), 422);
    // アデル has asked the player, but a request received does not open the way; line by line, only
    // the writer's own request does, as with ルチア below.
    EXPECT_EQ(write("アデル", "お返事です"), 422);
    EXPECT_EQ(write("ベアトリス", "ごめんなさい"), 422);
    EXPECT_EQ(write("ルチア", "ドレスの話をしませんか"), status::kOk);
    // The game sends a request and its message in one batch.
    Json asking = Json::array({{{"action", "friendRequest"},
                                {"data", {{"friend_list", {{{"friend_search_code", friendCodeOf("エレナ")}}}}}}}});
    asking.push_back(writing(friendCodeOf("エレナ"), "よろしくお願いします")[0]);
    // The same recipient was refused above, so the request earlier in the batch already counts
    // when its message is judged.
    EXPECT_EQ(statusOfBatch(asking), status::kOk);
    // A message from someone whom the player may not write to offers no answer.
    server_->develop(protocol::route::kMessage.name, {{"from", "アデル"}, {"text", "よろしくね"}});
    const Json rows = send("messageList", {{"message_key", 0}})["message_list"];
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]["message_text"], "よろしくね");
    EXPECT_EQ(rows[0]["sender_type"], 2);

    // Another player, who was a friend, has put the player on her black list.
    const std::string mine = send("userStatusDetail")["friend_search_code"];
    const Json theirs = post("userStatusDetail", Json::object(), "another device");
    const std::string other = theirs["response"][0]["data"]["friend_search_code"];
    post("friendRequest", {{"friend_list", {{{"friend_search_code", other}}}}});
    post("friendApproval", {{"friend_list", {{{"friend_search_code", mine}}}}}, "another device");
    // Shows that the friendship holds, so that the refusal after the next step can come from
    // nothing but the black list.
    EXPECT_EQ(statusOfBatch(writing(other, "仲良くしてね")), status::kOk);
    post("addBlacklist", {{"friend_list", {{{"friend_search_code", mine}}}}}, "another device");
    EXPECT_EQ(statusOfBatch(writing(other, "どうして？")), 422);
}

}  // namespace
}  // namespace server
