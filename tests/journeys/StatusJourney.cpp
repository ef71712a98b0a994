/*
 * Works on the player's own status page: changing the name and the message board, choosing the
 * avatar for My Page and listing the endings reached. Each test goes home and then calls
 * openStatus(), which hears out the guide so that the page can be used. Edits are checked in the
 * server's account as well as on screen. Most steps settle first, because popups follow one
 * another closely here.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

constexpr char kOk[] = "common_button_ok";
constexpr char kBack[] = "common_button_back";

/// The player's own status page, reached from the menu.
class Status : public Journey {
protected:
    void openStatus() {
        player.openFromMenu("menu_status", Screen::StatusSelf);
        player.step(2);
        // Taken on every visit, which is why the other two tests name this shot in leaveShots().
        player.shot("200-guide");
        player.hearGuide();
        player.settle();
    }
    Json profile() { return server.account()["profile"]; }
};

TEST_F(Status, TheNameTakesSixFullWidthCharactersAndTheBoardAchievesItsMission) {
    player.goHome();
    openStatus();
    player.shot("200-status");
    EXPECT_TRUE(player.sees("リリア"));
    EXPECT_TRUE(player.sees("薔薇の世話が日課です。よろしくお願いします。"));

    player.tap("status_button_change_name");
    player.settle();
    // Seven characters, one more than allowed. The name accepted further down, ローズマリー, has exactly
    // six.
    player.type("ローズマリーア");
    player.shot("200-name-input");
    player.tap("確認する");
    player.waitFor("お名前は全角6文字までです\n");
    player.settle();
    player.shot("200-name-too-long");
    player.tap(kBack);
    player.settle();
    // A mark with nothing to sit on, or a stand-in for what is missing, is no name to read.
    for (const char* unreadable : {"\u0301", "\uFFFD"}) {
        player.type(unreadable);
        player.tap("確認する");
        // Both are refused with the message that blanks get, and the back button returns to the
        // input for the next try.
        player.waitFor("名前に空白は入力できません。\n");
        player.settle();
        player.tap(kBack);
        player.settle();
    }
    player.type("ローズマリー");
    player.tap("確認する");
    player.waitFor("お名前変更確認");
    player.settle();
    player.shot("200-name-confirm");
    // Back to editing keeps what was typed, and opens no done page.
    player.tap(kBack);
    player.waitFor("お名前を変更します");
    player.settle();
    EXPECT_FALSE(player.sees("お名前変更完了"));
    player.tap("確認する");
    player.waitFor("お名前変更確認");
    player.settle();
    player.tap("変更する");
    player.waitFor("お名前変更完了");
    player.settle();
    // It takes touches while it still opens.
    player.step(1);
    player.shot("200-name-done");
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(profile()["nickname"], "ローズマリー");
    EXPECT_TRUE(player.sees("ローズマリー"));

    player.tap("status_button_edit");
    player.settle();
    player.type("薔薇とお茶が好きです♪");
    player.tap("確認する");
    player.waitFor("この内容でよろしいですか？");
    player.settle();
    player.shot("200-board-confirm");
    player.tap("変更する");
    player.waitFor("メッセージボードの内容を変更しました。");
    player.settle();
    player.step(1);
    player.shot("200-board-done");
    player.tap(kOk);
    player.waitFor("「自己紹介を書こう」\nをクリアしました！");
    player.settle();
    player.shot("200-board-newcomer");
    EXPECT_EQ(profile()["introduction"], "薔薇とお茶が好きです♪");
    // The whole list is compared, so mission 6 must be there and nothing else: the change of name
    // before it achieves none.
    EXPECT_EQ(server.account()["newcomer"]["achieved"], Json::array({6}));
}

TEST_F(Status, TheGardenAvatarChosenHereIsTheOneMyPageShows) {
    player.leaveShots({"200-guide"});
    // The garden is locked on this page until the gacha has been seen.
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"gacha_first_access", true}};
    player.goHome();
    openStatus();
    player.tap("status_button_room");
    player.waitFor("マイページ表示アバター設定");
    player.settle();
    player.shot("200-avatar-switched");
    player.tap(kOk);
    // The choice has to be stored in the account, and the page's button has to change with it.
    EXPECT_EQ(server.account()["statusPage"]["avatarType"], 2);
    EXPECT_TRUE(player.sees("status_button_garden"));

    player.tap("navigation_button_mypage");
    player.waitFor(Screen::MyPage);
    player.settle();
    player.shot("200-mypage-garden");
    EXPECT_TRUE(player.sees("avatar_button_room"));
}

TEST_F(Status, TheEndingsReachedAreListedLatestFirst) {
    player.leaveShots({"200-guide"});
    // The endings are stored oldest first, the second 100,000 seconds after the first, so the page
    // has to turn the order round to pass.
    server.patch({{"story",
                   {{"clears",
                     {{{"date", 1'700'000'000}, {"partner", 1}, {"name", "白薔薇のノーマルEND"}},
                      {{"date", 1'700'100'000}, {"partner", 4}, {"name", "誓いの騎士のシークレットEND"}}}}}}});
    player.goHome();
    openStatus();
    EXPECT_TRUE(player.sees("誓いの騎士のシークレットEND"));
    player.tap("status_button_clear_end");
    player.waitFor("クリアエンド履歴");
    player.settle();
    player.shot("200-clear-end");
    const std::vector<Json> latest = player.find("シリル");
    const std::vector<Json> earlier = player.find("レオンハルト");
    // Both lists are read at index 0 below, which must not happen on an empty vector.
    ASSERT_FALSE(latest.empty());
    ASSERT_FALSE(earlier.empty());
    // Index 1 of the rectangle is its vertical position, and the smaller value stands higher, so
    // the latest ending's partner must come first.
    EXPECT_LT(latest[0]["rect"][1].get<double>(), earlier[0]["rect"][1].get<double>());
}

}  // namespace
}  // namespace journey
