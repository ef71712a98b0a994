#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

// A regular account is friends with three of the seeded players, has a request from アデル, has asked ルチア, has
// never met エレナ and has put ベアトリス on its black list.
constexpr char kStranger[] = "エレナ";
constexpr char kAsked[] = "ルチア";
constexpr char kAsking[] = "アデル";
constexpr char kOk[] = "common_button_ok";

class Friends : public Journey {
protected:
    void openHub() {
        player.goHome();
        player.tap("navigation_button_friend");
        player.waitFor(Screen::FriendTop);
        player.settle();
        player.hearGuide();
    }
    void openFromHub(const char* button, Screen screen) {
        player.tap(button);
        player.waitFor(screen);
        player.settle();
        player.hearGuide();
    }
    void backToHub() {
        player.back();
        player.waitFor(Screen::FriendTop);
        player.settle();
    }
    std::string codeOf(const std::string& nickname) {
        for (const Json& seeded : server.post("players", Json::object())) {
            if (seeded["nickname"] == nickname) return seeded["friend_search_code"];
        }
        return "";
    }
    Json friends() { return server.account()["friends"]; }
};

TEST_F(Friends, TheHubLeadsToEveryList) {
    openHub();
    player.shot("110-hub");
    EXPECT_TRUE(player.sees("3/20"));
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
    EXPECT_TRUE(player.sees("お仲間になってください！よろしくお願いします♪"));
    player.tap("friend_search_button_request_send");
    player.waitFor("フレンド申請しました！");
    player.settle();
    player.shot("113-sent");
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.sees("friend_button_request_sent"));
    EXPECT_THAT(friends()["sent"], SizeIs(2));
    EXPECT_EQ(server.sent("sendMessage").front()["message"], "お仲間になってください！よろしくお願いします♪");

    player.back();
    player.settle();
    player.back();
    player.waitFor(Screen::FriendTop);
    player.settle();
    openFromHub("friend_top_button_sent", Screen::RequestSent);
    EXPECT_TRUE(player.sees(kStranger));
    EXPECT_TRUE(player.sees(kAsked));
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
    player.waitFor("誰にもフレンド申請をしていないみたいだな");
    player.shot("115-empty");
    EXPECT_THAT(friends()["sent"], SizeIs(0));
}

}  // namespace
}  // namespace journey
