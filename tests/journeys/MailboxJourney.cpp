#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

// A regular account has two unread letters: the palace's welcome, with present 82, and one of the first lead's.
constexpr char kWelcome[] = "王宮へようこそ";
constexpr char kLeadsLetter[] = "昼間の件について";
constexpr char kUnread[] = "mailbox_icon_unread";
constexpr char kReceive[] = "mailbox_button_receive";
constexpr char kReceived[] = "mailbox_button_received";
constexpr char kClose[] = "mailbox_button_close";
constexpr int kWelcomePresent = 82;

class Mailbox : public Journey {
protected:
    void open() {
        player.open(Screen::Mailbox);
        player.waitFor(Screen::Mailbox);
        player.step(2);
    }
    std::size_t unreadMarks() { return player.find(kUnread).size(); }
    /// The number on the badge of the menu's letter button, 0 without one.
    int lettersBadge() {
        player.openMenu();
        const Json button = player.find("menu_mail").front()["rect"];
        int count = 0;
        const Json tree = player.command("tree");
        for (const Json& node : tree["nodes"]) {
            // The badge sits on the button's upper right corner, a single digit drawn on its plate.
            const std::string picture = node.value("image", "");
            const Json rect = node["rect"];
            const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
            const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
            const double right = button[0].get<double>() + button[2].get<double>(), top = button[1].get<double>();
            const std::size_t digit = picture.find("common_batch_digit_");
            if (std::abs(x - right) < 40 && std::abs(y - top) < 40 && digit != std::string::npos)
                count = picture[digit + std::strlen("common_batch_digit_")] - '0';
        }
        player.back();
        player.settle();
        return count;
    }
};

TEST_F(Mailbox, AnOpenedLetterGivesItsPresentAndStaysReadAfterARelaunch) {
    server.patch({{"presents", {{"waiting", Json::array()}}}});
    player.start();
    const std::string nickname = server.account()["profile"]["nickname"];
    open();
    player.shot("240-guide");
    player.hearGuide();
    player.shot("240-mailbox");
    EXPECT_EQ(unreadMarks(), 2u);
    EXPECT_EQ(lettersBadge(), 2);

    player.tap(kWelcome);
    player.waitFor(kReceive);
    player.step(1);
    player.shot("240-letter-guide");
    player.hearGuide();
    player.shot("240-letter");
    EXPECT_EQ(unreadMarks(), 1u);
    EXPECT_TRUE(player.sees(nickname + "様"));
    EXPECT_FALSE(player.sees("＠【名前】"));

    EXPECT_EQ(server.sent("readLetter").size(), 1u);

    player.tap(kReceive);
    player.waitFor("贈り物");
    player.step(1);
    player.shot("240-present");
    player.hearGuide();
    player.tap("common_button_ok");
    player.settle();
    player.shot("240-after-present");
    EXPECT_TRUE(player.sees(kReceived));

    // Reading a letter was a newcomers' mission, whose popup leads to the box; the letter closes on the way.
    player.waitFor("手紙を読もう");
    player.settle();
    player.shot("240-newcomer");
    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    EXPECT_TRUE(player.sees("淑女の心得"));
    const Json waiting = server.account()["presents"]["waiting"];
    EXPECT_TRUE(
        std::ranges::any_of(waiting, [](const Json& present) { return present["presentId"] == kWelcomePresent; }));
    player.back();
    player.waitFor(Screen::Mailbox);
    player.settle();
    EXPECT_FALSE(player.sees(kReceived));
    player.step(2);
    EXPECT_TRUE(player.sees("mailbox_button_present_off"));
    EXPECT_EQ(lettersBadge(), 1);

    player.kill();
    player.start();
    open();
    EXPECT_EQ(unreadMarks(), 1u);
    player.tap(kWelcome);
    player.waitFor(kReceived);
    player.step(1);
    // Only the button that says it was received.
    EXPECT_EQ(player.find(kReceive).size(), 1u);
}

TEST_F(Mailbox, APresentClosedAtOnceLeavesNoGuideBehind) {
    player.start();
    open();
    player.hearGuide();
    player.tap(kWelcome);
    player.waitFor(kReceive);
    player.hearGuide();
    player.tap(kReceive);
    player.waitFor("贈り物");
    // Late in the time before the guide to its button comes, so that the popup is still closing when it would: on
    // the held clock after a wait, in a window at once, since there the looks that find the button take that time.
    if (!Player::isInRealTime()) player.step(0.3);
    player.tap("common_button_ok");
    player.shot("240-quick-ok");
    player.step(2);
    const Json tree = player.command("tree");
    EXPECT_TRUE(
        std::ranges::none_of(tree["nodes"], [](const Json& node) { return node["class"] == "TutorialBaseLayer"; }));
    EXPECT_FALSE(player.sees("贈り物"));
}

TEST_F(Mailbox, TheLetterClosesWithTheScreenThatTheBackKeyLeaves) {
    player.start();
    open();
    player.hearGuide();
    player.tap(kLeadsLetter);
    player.waitFor(kClose);
    player.step(1);
    EXPECT_FALSE(player.sees(kReceive));
    player.back();
    player.waitFor(Screen::MyPage);
    player.step(1);
    EXPECT_FALSE(player.sees(kClose));
    EXPECT_FALSE(player.sees("昼間は言いすぎた"));
}

TEST_F(Mailbox, LettersAreNarrowedBySenderAndByState) {
    player.start();
    open();
    player.hearGuide();
    player.tap("mailbox_button_sort_sender_off");
    player.waitFor("誰からの手紙を読む？");
    player.settle();
    player.shot("240-senders");
    // The first lead is chosen at first, and only his letter is left.
    EXPECT_TRUE(player.sees(kLeadsLetter));
    EXPECT_FALSE(player.sees(kWelcome));
    player.tap("caracter_common_icon_4");
    player.step(2);
    EXPECT_FALSE(player.sees(kLeadsLetter));
    player.tap("common_button_close_popup");
    player.waitFor("手紙は来てないみたいだな。");
    player.settle();
    player.shot("240-empty");

    player.tap("mailbox_button_sort_all_off");
    player.step(2);
    player.tap(kWelcome);
    player.waitFor(kClose);
    player.hearGuide();
    player.tap(kClose);
    player.waitUntilGone(kClose);
    player.tap("mailbox_button_search");
    player.waitFor("表示する手紙を変更");
    player.tap("未読のみ");
    player.settle();
    player.shot("240-filter");
    player.tap("common_button_close_popup");
    player.settle();
    EXPECT_TRUE(player.sees("未読のみ"));
    EXPECT_TRUE(player.sees(kLeadsLetter));
    EXPECT_FALSE(player.sees(kWelcome));
}

}  // namespace
}  // namespace journey
