/*
 * Plays through friendship between the player and the seeded accounts: lists, search, requests,
 * greetings, messages, the black list and invitations. Most tests patch the server's account
 * first, enter by the hub, walk through a question, a confirmation and a result, and then compare
 * what the screen says with what the server holds or was sent. Other players act through posts to
 * the server, which reach the screen with the background refresh. The helpers wait for a screen or
 * dialog and let it settle before the next tap, so their order matters.
 */
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// A regular account is friends with three of the seeded players, has a request from アデル, has asked ルチア, has
// never met エレナ and has put ベアトリス on its black list.
constexpr char kStranger[] = "エレナ";
constexpr char kAsked[] = "ルチア";
constexpr char kAsking[] = "アデル";
constexpr char kOk[] = "common_button_ok";

class Friends : public Journey {
protected:
    // Starts from home, so it also serves as the first step of a test that has just patched the
    // account. The guide is heard once the screen has settled, which leaves the hub's buttons free
    // for the next tap.
    void openHub() {
        player.goHome();
        player.tap("navigation_button_friend");
        player.waitFor(Screen::FriendTop);
        player.settle();
        player.hearGuide();
    }
    // Expects the hub on show, and a button that leads straight to the screen. Where a notice
    // comes up first, the test makes these steps itself.
    void openFromHub(const char* button, Screen screen) {
        player.tap(button);
        player.waitFor(screen);
        player.settle();
        player.hearGuide();
    }
    // Goes back a single step, so it suits just the screens that lie directly over the hub.
    void backToHub() {
        player.back();
        player.waitFor(Screen::FriendTop);
        player.settle();
    }
    // Asks the server for the seeded players and takes the first with this nickname. An unknown
    // nickname gives an empty code and no failure here, so a misspelt one shows up later, in the
    // search.
    std::string codeOf(const std::string& nickname) {
        for (const Json& seeded : server.post(protocol::route::kPlayers, Json::object())) {
            if (seeded["nickname"] == nickname) return seeded["friend_search_code"];
        }
        return "";
    }
    // Each call reads the account afresh. To compare before and after, a test has to keep a copy
    // of the earlier answer.
    Json friends() { return server.account()["friends"]; }
    int gold() { return server.account()["profile"]["gold"]; }
    /// Asks the player with this code from the search by code, as far as the server's answer; with `message` typed
    /// in place of the default words.
    void askFromSearch(const std::string& nickname, const char* message = nullptr) {
        // Tapped just when it is on show, so the helper can be called again when the search is
        // already open.
        if (player.sees("friend_search_button_search_off")) player.tap("friend_search_button_search_off");
        player.step(1);
        player.type(codeOf(nickname));
        player.tap("friend_search_button_search");
        player.waitFor(nickname);
        player.step(1);
        player.tap("friend_button_request_send");
        // The dialog has to be up and settled before words are typed into it. Without a message
        // the field is left alone, and the default words are sent.
        if (message) {
            player.waitFor("この方にフレンド申請しますか？");
            player.settle();
            player.type(message);
        }
        confirm("この方にフレンド申請しますか？", "status_button_confirm_2", "この内容でよろしいですか？");
        // Nothing is waited for after this tap, because the caller decides whether a success or a
        // refusal should follow.
        player.tap("friend_search_button_request_send");
    }
    /// The refusal's notice, closed by its button; the search's row is still there to ask again.
    void expectRefusal(const std::string& message, const char* shot, bool leavesRow = true) {
        player.waitFor("フレンド申請できませんでした");
        player.settle();
        player.shot(shot);
        // The heading was awaited above and is common to the refusals. This line tells one reason
        // from another.
        EXPECT_TRUE(player.sees(message)) << message;
        player.tap("common_button_back_2");
        player.waitUntilGone("フレンド申請できませんでした");
        player.settle();
        EXPECT_TRUE(player.sees("friend_button_request_send"));
        // With false the found player stays on show, as askAgain needs. With true the helper steps
        // back, ready for the next askFromSearch.
        if (!leavesRow) return;
        player.back();
        player.settle();
    }
    /// Asks the player of the row on show once more.
    void askAgain() {
        // Expects a row that still offers the request, such as the one expectRefusal keeps when
        // leavesRow is false.
        player.tap("friend_button_request_send");
        confirm("この方にフレンド申請しますか？", "status_button_confirm_2", "この内容でよろしいですか？");
        player.tap("friend_search_button_request_send");
    }
    // Takes one question to its result and leaves that result open for the caller to check and
    // close. The result may itself be a question: asking a friend goes from the first dialog to
    // "この内容でよろしいですか？", which needs one more tap.
    void confirm(const char* question, const char* button, const char* result) {
        player.waitFor(question);
        player.settle();
        player.tap(button);
        player.waitFor(result);
        player.settle();
    }
};

TEST_F(Friends, TheHubLeadsToEveryList) {
    openHub();
    player.shot("110-hub");
    // Three seeded friends out of a limit of twenty.
    EXPECT_TRUE(player.sees("3/20"));
    // The tuples are spelled out because a bare nested list has no type that the loop could
    // deduce.
    for (const auto& [button, screen, name] :
         {std::tuple{"friend_top_button_list", Screen::FriendList, "111-list"},
          std::tuple{"friend_top_button_sent", Screen::RequestSent, "115-sent"},
          std::tuple{"friend_top_button_received", Screen::RequestReceived, "114-received"},
          std::tuple{"friend_top_panel_progress", Screen::FriendProgress, "119-progress"}}) {
        openFromHub(button, screen);
        player.shot(name);
        backToHub();
    }
    // The newest of the friends' progress is on the hub.
    EXPECT_TRUE(player.sees("ミレーヌさんがレオンハルトとの恋で第3章に進みました"));
}

TEST_F(Friends, AFoundPlayerIsAskedWithTheDefaultWordsAndTheRequestCanBeWithdrawn) {
    // The newcomers' mission of a first request is behind the player.
    server.patch({{"newcomer", {{"achieved", {3}}}}});
    openHub();
    openFromHub("friend_top_button_search", Screen::SearchFriend);
    player.shot("113-recommended");
    // The recommendations are asked for on the way in: the other lists' answers stand in for them in the cache.
    EXPECT_TRUE(player.sees(kStranger));
    player.tap("friend_search_button_search_off");
    player.step(1);
    player.shot("113-search");
    player.type(codeOf(kStranger));
    player.tap("friend_search_button_search");
    player.waitFor(kStranger);
    player.step(1);
    player.shot("113-found");

    player.tap("friend_button_request_send");
    player.waitFor("この方にフレンド申請しますか？");
    player.settle();
    player.shot("113-apply");
    player.tap("status_button_confirm_2");
    player.waitFor("この内容でよろしいですか？");
    player.settle();
    player.shot("113-confirm");
    // The words on the confirmation are compared here, and the same words in the request sent to
    // the server further down.
    EXPECT_TRUE(player.sees("お仲間になってください！よろしくお願いします♪"));
    player.tap("friend_search_button_request_send");
    player.waitFor("フレンド申請しました！");
    player.settle();
    player.shot("113-sent");
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.sees("friend_button_request_sent"));
    // The earlier request to ルチア and the new one to エレナ.
    EXPECT_THAT(friends()["sent"], SizeIs(2));
    EXPECT_EQ(server.sent("sendMessage").front()["message"], "お仲間になってください！よろしくお願いします♪");

    // A found player is two steps away from the hub, so backToHub alone would not do.
    player.back();
    player.settle();
    player.back();
    player.waitFor(Screen::FriendTop);
    player.settle();
    openFromHub("friend_top_button_sent", Screen::RequestSent);
    EXPECT_TRUE(player.sees(kStranger));
    EXPECT_TRUE(player.sees(kAsked));
    // The first row is taken both times: once the first request is withdrawn, the other moves up
    // into its place.
    for (int left = 2; left > 0; --left) {
        player.tap(Target("friend_button_request_cancel").nth(0));
        player.waitFor("この方へのフレンド申請を\n取り消しますか？");
        player.settle();
        player.tap("friend_request_button_cancel");
        player.waitFor("この方へのフレンド申請を\n取り消しました！");
        player.settle();
        if (left == 2) player.shot("115-withdrawn");
        player.tap(kOk);
        player.settle();
    }
    // The words for an empty list appear by themselves after the last withdrawal, without the
    // screen being opened again.
    player.waitFor("誰にもフレンド申請をしていないみたいだな");
    player.shot("115-empty");
    EXPECT_THAT(friends()["sent"], SizeIs(0));
}

TEST_F(Friends, ThreeCheckedRequestsAreAcceptedAtOnceAndAllFriendsGreeted) {
    openHub();
    // ベアトリス is forgiven, so that she and エレナ can ask too.
    server.patch({{"friends", {{"blackList", Json::array()}}}});
    server.post(protocol::route::kRequest, {{"from", kStranger}});
    server.post(protocol::route::kRequest, {{"from", "ベアトリス"}});
    // The lists come with the background refresh.
    player.step(21);
    openFromHub("friend_top_button_received", Screen::RequestReceived);
    EXPECT_TRUE(player.sees(kStranger));
    player.scrollTo(kAsking, kStranger);
    player.tap("friend_request_button_check_all");
    player.step(1);
    player.shot("114-checked");
    player.tap("friend_request_button_agree_all");
    confirm("まとめて承認しますか？", "friend_request_button_approval", "まとめてフレンドになりました！");
    player.shot("114-accepted");
    // アデル from the seeded account, and エレナ and ベアトリス from the two posts.
    EXPECT_TRUE(player.sees("申請されている3人と\nフレンドになりました。"));
    player.tap(kOk);
    player.waitFor("承認待ちのフレンド申請はありません");
    player.settle();
    player.shot("114-empty");
    // Three friends from before and the three accepted make six, which the hub then shows as 6/20.
    EXPECT_THAT(friends()["friends"], SizeIs(6));
    EXPECT_THAT(friends()["received"], SizeIs(0));

    backToHub();
    player.step(1);
    EXPECT_TRUE(player.sees("6/20"));
    openFromHub("friend_top_button_list", Screen::FriendList);
    // Read just before the greeting, so that nothing earned on the way counts. Six friends at 10
    // each give the 60 expected below.
    const int before = gold();
    player.tap("全員にあいさつする");
    confirm("全員にまとめて\nあいさつしますか？", "friend_list_button_greeting_1", "フレンド全員に\nあいさつしました!");
    player.shot("111-greeted-all");
    EXPECT_TRUE(player.sees("ブランが60増えました"));
    EXPECT_EQ(gold(), before + 60);
    player.tap(kOk);
    player.settle();
    // Both labels have to change: the button for greeting everyone and the mark on a friend's own
    // row.
    EXPECT_TRUE(player.sees("全員にあいさつ済み"));
    EXPECT_TRUE(player.sees("本日はあいさつ済み"));
    player.shot("111-all-greeted");
}

TEST_F(Friends, AnEntryLeavesTheBlackListOnlyOnceThePlayerHasReadTheResult) {
    openHub();
    openFromHub("friend_top_button_list", Screen::FriendList);
    player.tap("フレンド\nメニュー");
    player.waitFor("フレンドリストメニュー");
    player.settle();
    player.shot("111-menu");
    player.tap("friend_list_button_blacklist");
    player.waitFor(Screen::BlackList);
    player.settle();
    player.shot("120-blacklist");
    EXPECT_TRUE(player.sees("ベアトリス"));
    player.tap("ブラックリスト解除");
    player.waitFor("friend_blacklist_button_release");
    player.settle();
    player.shot("120-release");
    player.tap("friend_blacklist_button_release");
    player.waitFor("この方へのフレンド申請•承認が出来るようになりました");
    player.settle();
    player.shot("120-released");
    // The server has already let her go while the screen still shows her. The next check holds
    // that gap open until the result is closed, and the empty list follows only after that.
    EXPECT_THAT(friends()["blackList"], SizeIs(0));
    EXPECT_TRUE(player.sees("ベアトリス"));
    player.tap(kOk);
    player.waitFor("ブラックリストに\n登録している人はいません");
    player.settle();
    player.shot("120-empty");
}

TEST_F(Friends, WhatOthersDoWhileThePlayerPlaysRaisesTheBadgeWithinOneRefresh) {
    player.goHome();
    player.step(2);
    // Kept as a starting point, since the seeded account may already have something on the badge.
    const int before = player.badgeOn("navigation_button_friend");
    server.post(protocol::route::kRequest, {{"from", kStranger}});
    server.post(protocol::route::kMessage, {{"from", "ミレーヌ"}, {"text", "今夜の夜会、楽しみですね！"}});
    player.step(21);
    player.shot("10-badge");
    // One request and one message, each adding one to the badge.
    EXPECT_EQ(player.badgeOn("navigation_button_friend"), before + 2);
    player.tap("navigation_button_friend");
    player.waitFor(Screen::FriendTop);
    player.hearGuide();
    openFromHub("friend_top_button_received", Screen::RequestReceived);
    EXPECT_TRUE(player.sees(kStranger));
    EXPECT_TRUE(player.sees("よろしくお願いします。"));
}

TEST_F(Friends, TheHubsBannerInvitesWithThePlayersCode) {
    openHub();
    player.tap("banner_6");
    player.waitFor(Screen::InviteTop);
    player.settle();
    player.shot("116-invite");
    // The button for copying stands for the code's panel: it is enough that at least one is found.
    const std::vector<Json> shown = player.find("コピーする");
    EXPECT_FALSE(shown.empty());
    player.tap("特典を詳しく見る");
    player.waitFor(Screen::InviteDetails);
    player.settle();
    player.shot("118-rewards");
    EXPECT_TRUE(player.sees("1人目：物語チケット"));
    player.back();
    player.waitFor(Screen::InviteTop);
    player.tap("注意事項");
    player.waitFor(Screen::InviteCaution);
    player.settle();
    player.shot("117-notes");
    player.back();
    player.waitFor(Screen::InviteTop);
    player.settle();
    player.back();
    player.waitFor(Screen::FriendTop);
    // The rewards and the notes were each opened and left again, and neither they nor the
    // invitation may remain beneath the hub.
    EXPECT_EQ(player.stack(), std::vector<Screen>{Screen::FriendTop});
}

TEST_F(Friends, EveryRefusalOfARequestIsToldAndChangesNothing) {
    server.patch({{"newcomer", {{"achieved", {3}}}}});
    openHub();
    openFromHub("friend_top_button_search", Screen::SearchFriend);
    // Kept for the last check, which sets the sent requests after three refusals against those
    // from the start.
    const Json before = friends();

    // The player has three friends already, so a limit of 3 leaves no room.
    server.patch({{"profile", {{"friendLimit", 3}}}});
    askFromSearch(kStranger);
    expectRefusal("フレンド人数が上限に達しているので、フレンドになることができませんでした", "113-own-limit");

    // The limit is raised again first. Otherwise the player's own full list could be the reason
    // for the next refusal too.
    server.patch({{"profile", {{"friendLimit", 20}}}});
    server.post(protocol::route::kFill, {{"from", kStranger}});
    askFromSearch(kStranger);
    // The row is kept on show, because the next request has to come from a screen that has not
    // heard of hers.
    expectRefusal("エレナさんのフレンド人数がいっぱいになってしまったので、フレンド申請ができませんでした",
                  "113-other-full", false);

    // Meanwhile she has asked the player, who may then only answer her.
    server.post(protocol::route::kRequest, {{"from", kStranger}});
    // Her request has changed the received list, so the first copy can no longer be compared as a
    // whole. This one is taken after her request and before the player's.
    const Json asked = friends();
    askAgain();
    expectRefusal("エレナさんにはフレンド申請できません。", "113-not-allowed");
    EXPECT_EQ(friends(), asked);
    // Compares the sent requests alone, the part that none of the three refused attempts may have
    // touched.
    EXPECT_EQ(friends()["sent"], before["sent"]);
}

TEST_F(Friends, ACodeThatNobodyHasIsNotFoundAndALostSearchMayBeTriedAgain) {
    openHub();
    openFromHub("friend_top_button_search", Screen::SearchFriend);
    player.tap("friend_search_button_search_off");
    player.step(1);
    // Stands for a code that none of the seeded players has.
    player.type("nobody00");
    player.tap("friend_search_button_search");
    player.waitFor("ご指定のフレンドIDの方が見つかりませんでした。もう一度、IDをご確認ください。");
    player.settle();
    player.shot("113-not-found");
    player.tap(kOk);
    player.settle();

    // Set after the first search is over, so that the failure meets the second one.
    server.fail("userStatus");
    player.type(codeOf(kStranger));
    player.tap("friend_search_button_search");
    player.waitUntil("the retry dialog", [&] { return player.hasDialog(); });
    // A lost answer must not be told as if the player did not exist.
    EXPECT_FALSE(player.sees("ご指定のフレンドIDの方が見つかりませんでした。もう一度、IDをご確認ください。"));
    player.answer("再試行");
    // The retry repeats the search by itself: the code is not typed again.
    player.waitFor(kStranger);
    player.step(1);
    player.shot("113-found-on-retry");
    EXPECT_TRUE(player.sees("friend_button_request_send"));
}

// A code longer than the server takes, typed or pasted, names nobody: the search says so at once, as it says of a code
// that nobody has, and sends nothing. One of spaces, and the longest that the server takes, are asked of it.
TEST_F(Friends, ACodeLongerThanTheServerTakesIsNotFoundWithoutBeingSent) {
    // In UTF-8 this character takes three bytes, so the loop ends at exactly 300 bytes with 100
    // characters. Counted in characters the code would be within 256. It is too long only in
    // bytes, so this case tells the two ways of counting apart.
    std::string pasted;
    while (pasted.size() < 300) pasted += "薔";
    // Exactly 256 bytes, the most that is still sent. The code of 257 in the loop lies one past
    // that limit.
    const std::string longest(256, 'K');
    openHub();
    openFromHub("friend_top_button_search", Screen::SearchFriend);
    player.tap("friend_search_button_search_off");
    player.step(1);
    for (const std::string& code : {std::string(257, 'K'), pasted, std::string("     "), longest}) {
        player.type(code);
        player.tap("friend_search_button_search");
        player.waitFor("ご指定のフレンドIDの方が見つかりませんでした。もう一度、IDをご確認ください。");
        player.settle();
        if (code == pasted) player.shot("113-code-too-long");
        // The notice is closed after each code, so the next wait cannot be met by the words of the
        // one before.
        player.tap(kOk);
        player.settle();
    }
    std::vector<std::string> asked;
    for (const Json& data : server.sent("userStatus")) asked.push_back(data.value("friend_search_code", ""));
    // Exactly two requests, in the order typed. The codes of 257 and 300 bytes must be missing,
    // and the spaces must arrive untrimmed.
    EXPECT_THAT(asked, testing::ElementsAre("     ", longest));
}

TEST_F(Friends, AnAcceptanceBeyondTheLimitIsToldAndTheRequestStays) {
    // The player's three friends are all she may have.
    server.patch({{"profile", {{"friendLimit", 3}}}});
    openHub();
    openFromHub("friend_top_button_received", Screen::RequestReceived);
    player.tap("friend_request_button_approval");
    // The row and the dialog name their buttons alike: the tap before this call is on the row, the
    // one inside it on the dialog.
    confirm("この方とフレンドになりますか？ ", "friend_request_button_approval",
            "フレンドになることができませんでした");
    player.shot("114-own-limit");
    EXPECT_TRUE(player.sees("フレンド人数が上限に逹しているので、フレンドになることができませんでした。"));
    player.tap("common_button_back_2");
    player.settle();
    EXPECT_TRUE(player.sees(kAsking));
    // A refused acceptance must not use up the request, which the next steps need again.
    EXPECT_THAT(friends()["received"], SizeIs(1));
    EXPECT_THAT(friends()["friends"], SizeIs(3));

    player.tap("friend_request_button_check_all");
    player.tap("friend_request_button_agree_all");
    confirm("まとめて承認しますか？", "friend_request_button_approval", "まとめて承認できませんでした");
    player.shot("114-all-over-limit");
    // Three friends and one checked request make four, one more than the limit of 3.
    EXPECT_TRUE(player.sees("チェックした人数が、フレンドになれる人数の上限を1人越えています。"));
    player.tap("common_button_back_2");
    player.settle();

    // The refusal of the request still works.
    player.tap("friend_request_button_refuse");
    // A full list must not stand in the way of turning someone down, and this time the request
    // does go.
    confirm("この方のフレンド申請を\nお断りしますか？", "friend_request_button_refuse",
            "この方のフレンド申請を\nお断りしました！");
    player.tap(kOk);
    player.waitFor("承認待ちのフレンド申請はありません");
    EXPECT_THAT(friends()["received"], SizeIs(0));
}

TEST_F(Friends, ARequestWhoseMessageIsOnlySpacesIsSentAsTyped) {
    server.patch({{"newcomer", {{"achieved", {3}}}}});
    openHub();
    openFromHub("friend_top_button_search", Screen::SearchFriend);
    askFromSearch(kStranger, "   ");
    player.waitFor("フレンド申請しました！");
    player.settle();
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.sees("friend_button_request_sent"));
    const Json sent = friends()["sent"];
    // Checked before the last entry is read: the older request to ルチア and the new one, which comes
    // last.
    ASSERT_THAT(sent, SizeIs(2));
    // The spaces are looked for twice, in what the server stored and in what the game sent, so
    // trimming on either side would show.
    EXPECT_EQ(sent.back()["message"], "   ");
    EXPECT_EQ(server.sent("sendMessage").front()["message"], "   ");
}

TEST_F(Friends, TheFirstMessageOfTheDayToAFriendPaysGold) {
    openHub();
    openFromHub("friend_top_button_list", Screen::FriendList);
    const int before = gold();
    // The two passes are the same but for the gold: the first message of the day earns 10, the
    // second nothing.
    for (const int earned : {10, 0}) {
        player.tap(Target("メッセージ").nth(0));
        player.waitFor("さんにメッセージを送ります！");
        player.step(1);
        // The guide is heard on the first pass alone, so the second goes straight on to typing.
        if (earned) {
            player.shot("111-message-guide");
            player.hearGuide();
        }
        player.type("ドレス、素敵でした！");
        player.tap("status_button_confirm_2");
        player.waitFor("この内容でよろしいですか？");
        player.settle();
        player.tap("message_button_send");
        player.waitFor("メッセージを送信しました!");
        player.settle();
        player.shot(earned ? "111-message-sent-gold" : "111-message-sent");
        // Works in both directions: the words about gold must be there on the first pass and
        // absent on the second.
        EXPECT_EQ(player.sees("ブランが10増えました"), earned > 0);
        player.tap(kOk);
        player.settle();
    }
    // Two messages, 10 + 0, so a second payment would make the difference 20.
    EXPECT_EQ(gold(), before + 10);
    EXPECT_EQ(server.sent("sendMessage").back()["message"], "ドレス、素敵でした！");
}

TEST_F(Friends, AReplyChangedOnTheWayRefreshesOnlyTheExchangeWithItsWriter) {
    openHub();
    openFromHub("friend_top_button_message", Screen::Message);
    player.tap(Target("message_icon_return").nth(0));
    player.waitFor("さんに返信しますか?");
    player.step(1);
    player.type("ありがとうございます！");
    player.tap("status_button_confirm_2");
    player.waitFor("この内容でよろしいですか？");
    player.settle();
    // Goes back from the confirmation to the writing. Nothing is typed afterwards, so the reply
    // that is finally sent also shows that the words were kept.
    player.tap("message_button_modify");
    player.waitFor("さんに返信しますか?");
    player.step(1);
    player.tap("status_button_confirm_2");
    player.waitFor("この内容でよろしいですか？");
    player.settle();
    player.shot("112-reply-confirm");
    // The lists were asked for on the way in. With those forgotten, the counts below cover just
    // what the reply itself sets off.
    server.forgetHistory();
    player.tap("message_button_confirm");
    player.waitFor("メッセージを送信しました!");
    player.settle();
    player.shot("112-replied");
    EXPECT_EQ(server.sent("sendMessage").back()["message"], "ありがとうございます！");
    // Reopened by the modify button, the reply no longer takes the whole history's choice.
    EXPECT_THAT(server.sent("messageList"), IsEmpty());
    // Both halves of the exchange are fetched once, the player's messages and the others'.
    EXPECT_THAT(server.sent("friendMessageMe"), SizeIs(1));
    EXPECT_THAT(server.sent("friendMessageOthers"), SizeIs(1));
}

TEST_F(Friends, AListThatStartedEmptyShowsTheFriendsWhoCameLater) {
    // Patched before the hub opens, so the list's first visit already finds nobody.
    server.patch({{"friends", {{"friends", Json::array()}}}});
    openHub();
    // Not done with openFromHub, because a notice has to be awaited and closed here. The guide is
    // heard after the picture is taken.
    player.tap("friend_top_button_list");
    player.waitFor("フレンドをつくろう！");
    player.settle();
    player.shot("111-no-friends");
    player.hearGuide();
    EXPECT_TRUE(player.sees("フレンドはまだいないみたいだな"));
    // With nobody to greet, the button reads as if everyone had been greeted already.
    EXPECT_TRUE(player.sees("全員にあいさつ済み"));
    // The first step closes the notice and the second leaves the list.
    player.tap("common_button_back_1");
    player.settle();
    backToHub();

    openFromHub("friend_top_button_received", Screen::RequestReceived);
    player.tap("friend_request_button_approval");
    confirm("この方とフレンドになりますか？ ", "friend_request_button_approval", "この方とフレンドになりました！ ");
    player.tap(kOk);
    player.settle();
    backToHub();
    openFromHub("friend_top_button_list", Screen::FriendList);
    EXPECT_TRUE(player.sees(kAsking));
    // The words of the empty list must be gone as well, which would fail if the screen kept what
    // it showed on the first visit.
    EXPECT_FALSE(player.sees("フレンドはまだいないみたいだな"));
    player.tap("フレンド\nメニュー");
    player.waitFor("フレンドリストメニュー");
    player.settle();
    // Sorting builds the order anew, and the new friend has to be in that one too.
    player.tap("friend_list_button_sort_charm");
    player.settle();
    EXPECT_TRUE(player.sees(kAsking));

    // One friend greeted from her row.
    const int before = gold();
    player.tap(Target("あいさつ").nth(0));
    confirm("アデルさんにあいさつする？", "friend_list_button_greeting_1", "アデルさんにあいさつしました！");
    player.shot("111-greeted");
    EXPECT_TRUE(player.sees("ブランが10増えました"));
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.sees("本日はあいさつ済み"));
    // She is the one friend there is, so greeting her from her row also settles the button for
    // everyone.
    EXPECT_TRUE(player.sees("全員にあいさつ済み"));
    EXPECT_EQ(gold(), before + 10);
}

}  // namespace
}  // namespace journey
