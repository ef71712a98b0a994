/*
 * Brings a player back at a chosen tutorial step and checks what the ticket-end screen then
 * offers. Each test sets the story step and ticket count on the server, starts the game, and
 * drives it by taps and waits. The server's account is the reference for progress, while dialogs,
 * popups and texts are read from the player. Failures are queued before the action that will run
 * into them.
 */
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr char kContinue[] = "mypage_button_story_continue";
constexpr char kCancel[] = "キャンセル";

/// A player who comes back in the middle of the tutorial.
class TicketLesson : public NewPlayerJourney {
protected:
    void resumeAt(const char* step, int tickets) {
        server.patch({{"story", {{"step", step}}}, {"profile", {{"tickets", tickets}}}});
        player.start();
    }
    // The condition is checked before each tap, so no tap lands on the dialog or popup being
    // waited for.
    void hearGuideUntil(const std::function<bool()>& isOver) {
        player.waitUntil("the guide's last word", [&] {
            if (isOver()) return true;
            player.tapScreen();
            player.step(1);
            return false;
        });
    }
    std::string step() { return server.account()["story"]["step"]; }
};

TEST_F(TicketLesson, TheSpentTicketIsShownAndAMissionGivenUpCanBeSentAgain) {
    resumeAt("ticket-introduction", 4);
    player.waitFor(Screen::TicketEnd);
    EXPECT_TRUE(player.sees("第 1 話（3/3）"));
    player.step(3);
    EXPECT_TRUE(player.sees("common_batch_number_4"));
    player.shot("159-ticket-introduction");

    server.fail("completeMission");
    hearGuideUntil([&] { return player.hasDialog(); });
    player.answer(kCancel);
    // The step has not moved, so the continue button below has the same mission to complete again.
    EXPECT_EQ(step(), "ticket-introduction");
    player.tap(kContinue);
    player.settle();
    EXPECT_EQ(step(), "prologue-prince");
    // Counted over the whole test: the retry must not ask for a second ticket.
    EXPECT_THAT(server.sent("nextTicket"), SizeIs(1));
}

TEST_F(TicketLesson, ThePresentRefillsTheTickets) {
    resumeAt("ticket-zero", 0);
    player.waitFor(Screen::TicketEnd);
    hearGuideUntil([&] { return player.popups() > 0; });
    player.shot("159-ticket-present");
    player.tap("続きを読む");
    player.waitFor("common_batch_number_5");
    EXPECT_EQ(server.account()["profile"]["tickets"], 5);
    EXPECT_EQ(step(), "prologue-eve");
}

TEST_F(TicketLesson, ARequestGivenUpBeforeAnyScreenLeadsBackToTheTitle) {
    // Queued before the start, because the request goes out before any screen is there.
    server.fail("nextTicket");
    resumeAt("present-box", 3);
    player.answer(kCancel);
    player.waitFor(Screen::Title);
    player.pressStart();
    player.waitFor(Screen::TicketEnd);
    EXPECT_TRUE(player.sees("tutorial_arrow"));
    player.step(3);
    player.shot("159-present-box");
}

TEST_F(TicketLesson, WithoutATicketTheShortagePopupAppearsAndNoError) {
    server.patch({{"items", {{"counts", {{"10", 2}}}}}});
    resumeAt("present-box", 0);
    player.waitFor(Screen::TicketEnd);
    player.step(1);
    // Changes the step on the server alone, while the running game was started at "present-box"
    // with 0 tickets.
    server.patch({{"story", {{"step", "prologue-eve"}}}});
    player.tap(kContinue);
    player.waitFor("持っている\nチケットを使う");
    // Settling first gives a late error dialog time to show.
    player.settle();
    EXPECT_FALSE(player.hasDialog());
    player.shot("159-ticket-shortage");
    player.tap("common_button_close");
    player.waitUntil("the popup's end", [&] { return player.popups() == 0; });
    EXPECT_EQ(player.screen(), Screen::TicketEnd);
}

}  // namespace
}  // namespace journey
