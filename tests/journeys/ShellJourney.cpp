/*
 * Launches the game against a server that is stopped, under maintenance or announcing a newer
 * version, and checks what the player can and cannot get past. Each test prepares the server
 * before player.launch(), because the checks are about what the launch itself finds.
 */
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr char kRetry[] = "再試行";
constexpr char kBackButton[] = "titlebar_back";

using Launch = Journey;

TEST_F(Launch, TheTitleWaitsForTheServerAndLeadsToTheHandOverPage) {
    server.stop();
    player.launch();
    player.waitUntil("the error", [&] { return player.hasDialog(); });
    EXPECT_FALSE(player.sees("top_button_start"));
    player.shot("001-no-connection");
    server.start();
    player.answer(kRetry);
    player.waitFor(Screen::Title);
    player.shot("001-title");

    // The back key must not leave the title; the two steps give a wrong transition time to show.
    player.back();
    player.step(2);
    EXPECT_EQ(player.screen(), Screen::Title);

    player.tap("top_button_handoff_data");
    player.waitFor(Screen::HandoffTop);
    player.waitFor("タイトルへ戻る");
    player.shot("330-hand-over");
    player.tap(kBackButton);
    player.waitFor(Screen::Title);
    EXPECT_THAT(player.find("top_button_start"), SizeIs(1));
}

TEST_F(Launch, MaintenanceAndARequiredUpdateStopTheGame) {
    server.post("announce", {{"Mainte-Mode", "true"}, {"Mainte-Message", "15時まで<br>お休みします"}});
    player.launch();
    // The announcement's HTML break has to arrive on screen as a newline.
    player.waitFor("15時まで\nお休みします");
    player.settle();
    player.shot("001-maintenance");
    // Neither the back key nor a tap near the corner may close the notice.
    player.back();
    player.tapAt(5, 5);
    player.step(1);
    EXPECT_EQ(player.popups(), 1);

    server.post("announce", {{"Binary-Version", "1.10"}, {"Binary-Url", server.address() + "/store/"}});
    player.launch();
    player.tap("common_button_update");
    player.step(1);
    player.shot("001-update");
    EXPECT_TRUE(player.sees("アップデートのお知らせ"));
}

}  // namespace
}  // namespace journey
