#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

// A regular account has a message from ミレーヌ, greetings from カミーユ and ソフィア, and has written to カミーユ.
constexpr char kNew[] = "friend/message/new";
constexpr char kCheckOff[] = "common_button_check_off";
constexpr char kFriendButton[] = "common_global_navigation_button_friend";

class Message : public Journey {
protected:
    void openHistory() {
        player.openFromMenu("menu_status", Screen::StatusSelf);
        player.step(2);
        player.hearGuide();
        player.settle();
        player.tap("status_button_message");
        player.waitFor(Screen::Message);
        player.settle();
    }
    void openHistoryFromHub() {
        player.tap("navigation_button_friend");
        player.waitFor(Screen::FriendTop);
        player.settle();
        player.hearGuide();
        player.tap("friend_top_button_message");
        player.waitFor(Screen::Message);
        player.settle();
    }
    /// Taps a message, agrees to answer it with the question `asked`, and sends the suggested reply.
    void reply(const Target& message, const std::string& asked) {
        player.tap(message);
        player.waitFor(asked);
        player.settle();
        player.tap("status_button_confirm_2");
        player.waitFor("この内容でよろしいですか？");
        player.settle();
        player.tap(player.sees("message_button_send") ? "message_button_send" : "message_button_confirm");
        player.waitFor("メッセージを送信しました!");
        player.settle();
        player.tap("common_button_ok");
        player.settle();
    }
    Json history() { return server.account()["messages"]["history"]; }
};

TEST_F(Message, NewMarksShowOnceAndCheckedMessagesGoTogether) {
    player.goHome();
    player.settle();
    const int before = player.badgeOn(kFriendButton);
    openHistory();
    player.shot("112-to-me");
    EXPECT_TRUE(player.sees("第3章の舞踏会、ドキドキしました！"));
    EXPECT_THAT(player.find(kNew), testing::SizeIs(3));
    EXPECT_FALSE(player.sees("いつもあいさつありがとう！"));

    // A reply to her message, which the whole history then shows.
    reply("第3章の舞踏会、ドキドキしました！", "ミレーヌさんに返信しますか?");

    player.tap("message_button_all_off");
    player.step(2);
    player.shot("112-all");
    constexpr char kFirst[] = "こんにちは！アバター可愛いね★";

    // A cancel while the rows still slide, or a second one, brings them back to where they were.
    ASSERT_TRUE(player.sees(kFirst));
    const Json balloon = player.find(kFirst).front()["rect"];
    player.tap("message_button_delete_off");
    player.step(0.3);
    const Json cancel = player.find("キャンセル").front()["rect"];
    const double x = cancel[0].get<double>() + cancel[2].get<double>() / 2;
    const double y = cancel[1].get<double>() + cancel[3].get<double>() / 2;
    player.tapAt(x, y);
    player.tapAt(x, y);
    player.step(2);
    ASSERT_TRUE(player.sees(kFirst));
    EXPECT_EQ(player.find(kFirst).front()["rect"], balloon);
    EXPECT_FALSE(player.sees(kCheckOff));
    // Further down, her words and the reply to them.
    player.scrollTo("いつもあいさつありがとう！", kFirst);
    player.scrollTo("第3章の舞踏会、ドキドキしました！", "いつもあいさつありがとう！");

    player.tap("message_button_delete_off");
    player.step(2);
    player.shot("112-deletion-mode");
    const std::size_t messages = history().size();
    player.tap(Target(kCheckOff).nth(0));
    player.tap(Target(kCheckOff).nth(1));
    player.tap("削除する");
    player.waitFor("メッセージを削除します");
    player.settle();
    player.shot("112-delete-confirm");
    server.forgetHistory();
    player.tap("message_button_delete_2");
    player.waitFor("メッセージを削除しました");
    EXPECT_THAT(server.sent("deleteMessage"), testing::SizeIs(2));
    EXPECT_THAT(server.sent("messageList"), testing::SizeIs(2));
    player.settle();
    player.shot("112-deleted");
    EXPECT_EQ(history().size(), messages - 2);
    player.tap("common_button_ok");
    player.settle();
    // The mode stays on, and the rows that went are gone.
    EXPECT_TRUE(player.sees("message_button_delete_on"));
    EXPECT_FALSE(player.sees("ごきげんよう！") && player.find("ごきげんよう！").size() == 2);

    player.goHome();
    player.settle();
    EXPECT_EQ(player.badgeOn(kFriendButton), before - 3);
}

// A message of many lines has a row as tall as its lines, so that whatever the next row shows starts below the last
// of them.
TEST_F(Message, ALongMessageTakesARowAsTallAsItsLines) {
    // As long as a message may be, fifty characters, which the row folds into lines.
    const std::string text =
        "今夜の舞踏会のことでお話ししたいことがたくさんありますドレスの色はもう決めましたかわたくしは薔薇の色";
    player.goHome();
    server.post(protocol::route::kMessage, {{"from", "カミーユ"}, {"text", text}});
    openHistory();
    ASSERT_TRUE(player.sees(text));
    const Json shown = player.find(text).front()["rect"];
    const double top = shown[1], bottom = top + shown[3].get<double>();
    std::optional<double> next;
    const Json tree = player.command("tree");
    for (const Json& node : tree["nodes"]) {
        const double y = node["rect"][1];
        if (!node.value("text", "").empty() && y > top && (!next || y < *next)) next = y;
    }
    ASSERT_TRUE(next);
    EXPECT_GE(*next, bottom);
}

TEST_F(Message, ARowLeadsToItsWritersHistoryWhereAReplyGoesAndTheOwnCanBeDeleted) {
    player.goHome();
    server.post(protocol::route::kMessage, {{"from", "カミーユ"}, {"text", "今夜の舞踏会、楽しみですね"}});
    openHistoryFromHub();
    player.tap(Target("camille").nth(0));
    player.waitFor(Screen::StatusFriend);
    player.settle();
    player.tap("status_friend_button_history");
    player.waitFor(Screen::OthersMessageHistory);
    player.settle();
    player.shot("210-all");
    EXPECT_TRUE(player.sees("カミーユさんの\nすべてのメッセージ"));
    EXPECT_TRUE(player.sees("今夜の舞踏会、楽しみですね"));

    reply(Target("balloon_pink").nth(0), "カミーユさんに返信しますか?");

    player.tap("あなたとのメッセージ");
    player.step(2);
    player.shot("210-shared");
    EXPECT_TRUE(player.sees("こんにちは！アバター可愛いね★"));
    const std::size_t messages = history().size();
    player.tap(Target("dustbox").nth(0));
    player.waitFor("あなたのメッセージを削除します");
    player.settle();
    server.forgetHistory();
    player.tap("message_button_delete_2");
    player.waitFor("メッセージを削除しました");
    // Only the deletion; the screen drops the row itself.
    EXPECT_THAT(server.sent("deleteMessage"), testing::SizeIs(1));
    EXPECT_THAT(server.sent("friendMessageMe"), testing::IsEmpty());
    player.settle();
    player.tap("common_button_ok");
    player.settle();
    player.shot("210-deleted");
    EXPECT_EQ(history().size(), messages - 1);
    EXPECT_FALSE(player.sees("こんにちは！アバター可愛いね★"));
    player.scrollTo("いつもあいさつありがとう！", "dustbox");
}

}  // namespace
}  // namespace journey
