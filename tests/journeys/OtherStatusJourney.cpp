#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

// A regular account is friends with ミレーヌ, カミーユ and ソフィア, has never met エレナ and has put ベアトリス on the
// black list.
constexpr char kOk[] = "common_button_ok";
constexpr char kRankIn[] = "ランクインおめでとう";

/// Another player's status page, reached from a monthly ranking.
class OtherStatus : public Journey {
protected:
    enum Ranking { kCharm = 0, kElegance = 1 };

    void openFromRanking(Ranking ranking, const std::string& nickname) {
        player.openFromMenu("menu_ranking", Screen::RankingTop);
        player.settle();
        if (player.sees(kRankIn)) {
            player.tap(kOk);
            player.settle();
        }
        player.tap(Target("ranking_button_more").nth(ranking));
        player.waitFor(Screen::RankingList);
        player.step(2);
        player.tap("Monthly");
        player.step(2);
        player.tap(nickname);
        player.waitFor(Screen::StatusFriend);
        player.settle();
        player.step(1);
    }
    Json friends() { return server.account()["friends"]; }
    int idOf(const std::string& nickname) {
        for (const Json& other : server.post(protocol::route::kPlayers, Json::object()))
            if (other["nickname"] == nickname) return other["user_id"];
        return 0;
    }
};

TEST_F(OtherStatus, AStrangersAvatarZoomsAndARequestTurnsTheMenuToItsWithdrawal) {
    // The newcomer's mission of a first request is behind the player, so that the request leads nowhere else.
    server.patch({{"newcomer", {{"achieved", {3}}}}});
    player.goHome();
    openFromRanking(kElegance, "エレナ");
    player.shot("201-stranger");
    EXPECT_TRUE(player.sees("エレナのステータス"));
    EXPECT_TRUE(player.sees("お茶会しませんか？"));

    player.tap("status_friend_button_zoom");
    player.settle();
    player.shot("201-zoom");
    EXPECT_EQ(player.popups(), 1);
    player.tapAt(320, 568);
    player.settle();
    EXPECT_EQ(player.popups(), 0);

    player.tap("status_friend_button_request");
    player.waitFor("この方にフレンド申請しますか？");
    player.settle();
    player.tap("status_button_confirm_2");
    player.waitFor("この内容でよろしいですか？");
    player.settle();
    player.tap("friend_search_button_request_send");
    player.waitFor("フレンド申請しました！");
    player.settle();
    player.tap(kOk);
    player.settle();
    player.shot("201-asked");
    EXPECT_TRUE(player.sees("status_friend_button_withdraw"));
    const Json sent = friends()["sent"];
    EXPECT_TRUE(std::ranges::any_of(sent, [&](const Json& request) { return request["userId"] == idOf("エレナ"); }));

    player.tap("status_friend_button_history");
    player.waitFor(Screen::OthersMessageHistory);
    player.settle();
    player.shot("210-stranger");
    EXPECT_TRUE(player.sees("エレナさんの\nすべてのメッセージ"));
}

// On the shortest screen and a tall one, her panel, her introduction and the menu stand one under another, all of
// them on the screen.
TEST_F(OtherStatus, ThePageFitsItsPartsOneUnderAnotherOnAShortAndATallScreen) {
    for (const char* size : {"640x960", "640x1136"}) {
        SCOPED_TRACE(size);
        player.setSize(size);
        player.goHome();
        openFromRanking(kElegance, "エレナ");
        const auto rectOf = [&](const char* part) {
            const std::vector<Json> found = player.find(part);
            return found.empty() ? Json() : found.front()["rect"];
        };
        const Json panel = rectOf("status/status_friend_background_main.png");
        const Json board = rectOf("status/status_friend_background_message.png");
        const Json menu = rectOf("status_friend_button_request");
        ASSERT_FALSE(panel.is_null() || board.is_null() || menu.is_null());
        const auto top = [](const Json& rect) { return rect[1].get<double>(); };
        const auto bottom = [](const Json& rect) { return rect[1].get<double>() + rect[3].get<double>(); };
        EXPECT_GE(top(panel), 0);
        EXPECT_LE(bottom(panel), top(board));
        EXPECT_LE(bottom(board), top(menu));
        EXPECT_LE(bottom(menu), std::stod(std::string(size).substr(4)));
    }
}

TEST_F(OtherStatus, AFriendIsRemovedAndThenBlackListed) {
    player.goHome();
    openFromRanking(kCharm, "ミレーヌ");
    player.shot("201-friend");
    EXPECT_TRUE(player.sees("status_button_greeting"));

    player.tap("status_friend_button_menu");
    player.waitFor("フレンドメニュー");
    player.settle();
    player.shot("201-friend-menu");
    player.tap("フレンド解除");
    player.waitFor("フレンド解除確認");
    player.settle();
    // The refresh that follows fails, but the friend is gone all the same, and the page is told.
    server.fail("friendList");
    player.tap("解除する");
    player.waitFor("この方をフレンドから解除しました。");
    player.settle();
    player.shot("201-removed");
    player.tap(kOk);
    player.waitFor("status_friend_button_request");
    player.settle();
    player.shot("201-no-longer-friend");
    const int mirene = idOf("ミレーヌ");
    const Json known = friends()["friends"];
    EXPECT_FALSE(std::ranges::any_of(known, [&](const Json& other) { return other["userId"] == mirene; }));

    player.tap("status_friend_button_menu");
    player.waitFor("フレンドメニュー");
    player.settle();
    player.tap("ブラックリストに追加");
    player.waitFor("ブラックリスト追加");
    player.settle();
    player.shot("201-blacklist-confirm");
    player.tap("追加する");
    player.waitFor("ブラックリスト追加完了");
    player.settle();
    player.shot("201-blacklisted");
    player.tap(kOk);
    player.waitFor(Screen::FriendTop);
    player.settle();
    EXPECT_EQ(player.stack(), std::vector<Screen>({Screen::FriendTop}));
    const Json blackList = friends()["blackList"];
    EXPECT_TRUE(std::ranges::any_of(blackList, [&](const Json& id) { return id == mirene; }));

    // The black list, by the friend list's menu, names her.
    player.hearGuide();
    player.tap("friend_top_button_list");
    player.waitFor(Screen::FriendList);
    player.settle();
    player.hearGuide();
    player.tap("フレンド\nメニュー");
    player.waitFor("フレンドリストメニュー");
    player.settle();
    player.tap("friend_list_button_blacklist");
    player.waitFor(Screen::BlackList);
    player.settle();
    player.shot("120-blacklisted-from-status");
    EXPECT_TRUE(player.sees("ミレーヌ"));
}

TEST_F(OtherStatus, ALostConnectionMayBeTriedAgainAndABlackListedUserLeadsHome) {
    player.goHome();
    server.fail("userStatus");
    openFromRanking(kCharm, "ソフィア");
    // The page waits for the retry, and nothing holds the touches meanwhile.
    EXPECT_TRUE(player.hasDialog());
    EXPECT_FALSE(player.state()["loading"]);
    player.answer("再試行");
    player.waitFor("ソフィアのステータス");
    player.settle();
    player.back();
    player.waitFor(Screen::RankingList);
    player.settle();

    player.tap("ベアトリス");
    player.waitFor("ブラックリストユーザです。");
    player.settle();
    player.shot("201-black-listed-user");
    EXPECT_FALSE(player.state()["loading"]);
    player.tap(kOk);
    player.waitFor(Screen::MyPage);
    EXPECT_EQ(player.stack(), std::vector<Screen>({Screen::MyPage}));
}

TEST_F(OtherStatus, AHistoryThatTheServerRefusesLeavesTheTouchesFree) {
    player.goHome();
    openFromRanking(kCharm, "ミレーヌ");
    server.fail("friendMessageOthers", "refuse");
    player.tap("status_friend_button_history");
    player.waitFor(Screen::OthersMessageHistory);
    player.waitUntil("the error dialog", [&] { return player.hasDialog(); });
    EXPECT_FALSE(player.state()["loading"]);
    player.answer("キャンセル");
    player.settle();
    // Nothing holds the touches: the way back works, and the history opens the next time.
    player.back();
    player.waitFor(Screen::StatusFriend);
    player.settle();
    player.tap("status_friend_button_history");
    player.waitFor("ミレーヌさんの\nすべてのメッセージ");
    player.settle();
    EXPECT_FALSE(player.state()["loading"]);
}

TEST_F(OtherStatus, PagesThatBringNewResourcesAreBuiltAndLeaveTheTouchesFree) {
    player.goHome();
    openFromRanking(kCharm, "ソフィア");
    player.back();
    player.waitFor(Screen::RankingList);
    player.settle();
    // Each answer that announces a new archive reaches the page as new resources rather than as done, once the game
    // has fetched the new version file.
    server.forgetHistory();
    server.post(protocol::route::kPublish, {{"type", "avatar"}});
    player.tap("ミレーヌ");
    player.waitFor("ミレーヌのステータス");
    player.settle();
    EXPECT_FALSE(player.state()["loading"]);
    EXPECT_TRUE(player.sees("status_friend_button_history"));
    server.post(protocol::route::kPublish, {{"type", "avatar"}});
    player.tap("status_friend_button_history");
    player.waitFor("ミレーヌさんの\nすべてのメッセージ");
    player.settle();
    EXPECT_FALSE(player.state()["loading"]);
    EXPECT_THAT(server.fetched("version.json"), testing::SizeIs(2));
    player.back();
    player.waitFor(Screen::StatusFriend);
}

}  // namespace
}  // namespace journey
