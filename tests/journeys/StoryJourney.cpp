/*
 * Reads stories page by page as a player would and checks what the reading costs and earns on the
 * server: tickets, affection, the story's step and the number of requests sent. Reader holds the
 * loop that turns pages and knows when to stop. Story uses it with a regular player set back to
 * the first ticket, Prologue with a new player. Failures are armed with server.fail() before the
 * step that sends the request, and the tests then answer the dialog that follows.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kTapIcon[] = "story_icon_tap";
constexpr char kChoices[] = "story_label_answer_selection";
constexpr char kSettings[] = "story_button_setting";
constexpr char kContinue[] = "mypage_button_story";
constexpr char kClose[] = "common_button_close";
constexpr char kCancel[] = "キャンセル";
constexpr char kRetry[] = "再試行";

// From the first ticket of the first lead's route.
constexpr char kFirstLine[] = "夜会まで、あと九十日。";
constexpr char kSecondLine[] = "頭に本をのせて";
constexpr char kFourthLine[] = "水桶をのせて";
constexpr char kSecondAnswer[] = "半年も続けたなんて立派です";
constexpr char kSecondReply[] = "できて当然だと言われてきた";

/// Reading, for a regular or a new player.
class Reader : public Journey {
protected:
    using Journey::Journey;

    // Looks for the target before it turns a page, so it never taps past what it was asked to
    // find. The limit of 120 leaves room for a whole ticket.
    void readUntil(const std::string& what, const std::function<bool()>& isThere) {
        const auto turnPage = [&] {
            if (isThere()) return true;
            // Taps only while the story is idle, on top and free of popups. Otherwise the tap
            // could land on a button of a popup or of the screen that follows the story.
            if (player.isIdle() && player.screen() == Screen::Story && player.popups() == 0) player.tapAt(320, 900);
            player.step(0.5);
            return false;
        };
        player.waitUntil(what, turnPage, 120);
    }
    /// Until the page with these words is complete, or that picture shows.
    void readTo(const char* target) {
        readUntil(target, [&] { return player.sees(target); });
    }
    // An answer takes two taps: the choice opens a confirmation, and its OK sends the answer.
    void confirm(const Target& answer) {
        player.tap(answer);
        player.tap("OK");
    }
    void waitForPopups(int count) {
        // The right number of popups isn't enough. The game must be idle too, so that the next tap
        // doesn't meet a popup that is still moving.
        player.waitUntil("the popups", [&] { return player.popups() == count && player.isIdle(); });
    }
    Json profile(const char* key) { return server.account()["profile"][key]; }
    std::string step() { return server.account()["story"]["step"]; }
};

// Adds the ways into a story and out of it. The constructor sets the step before any test body
// runs, and a test that needs another step patches it again before opening the story.
class Story : public Reader {
protected:
    /// These read the route's first ticket, which a regular player has left behind.
    Story() { server.patch({{"story", {{"step", "1-1"}}}}); }

    void openStory() {
        player.goHome();
        player.tap(kContinue);
        player.waitFor(Screen::Story);
    }
    // Answers whatever choices come up on the way. It also stops at a dialog, not just when the
    // story screen is left, so a failed request ends the loop and the caller can answer the
    // dialog.
    void readToEnd() {
        readUntil("the end", [&] {
            if (player.sees(kChoices) && player.isIdle()) confirm("story_answer_selection.png");
            return player.screen() != Screen::Story || player.hasDialog();
        });
    }
    void passAffectionToTicketEnd() {
        player.waitFor(Screen::FavorableUp);
        player.tap("common_button_ok");
        player.waitFor(Screen::TicketEnd);
    }
    /// Opens a ticket over the current screen, as a replay or, past the main story's chapters, as a side story.
    void replay(int ticket) {
        constexpr int kFirstSideStory = 300000;
        // The chapter is the ticket without its last two digits: 12003 gives chapter 120 and,
        // being below 300000, type 4; 300101 gives chapter 3001 and type 3.
        player.open(Screen::Story, {{"chapter_id", ticket / 100},
                                    {"ticket_id", ticket},
                                    {"story_type", ticket < kFirstSideStory ? 4 : 3},
                                    {"will_pop_layer", 1}});
    }
    void openFromSettings(const char* button) {
        player.tap(kSettings);
        player.tap(button);
    }
};

TEST_F(Story, ATicketIsDownloadedReadAnsweredAndPaidFor) {
    // Known starting values make the result exact: one ticket paid leaves 4, and the affection
    // gained shows as the full 12.
    server.patch({{"profile", {{"tickets", 5}, {"loveA", 0}, {"loveB", 0}}}});
    openStory();
    EXPECT_THAT(server.fetched("101"), testing::Not(IsEmpty()));

    // After 0.2 seconds the line is still being typed, so the tap icon is missing. The first tap
    // completes the page and does not turn it; the first line must still be there. The second tap
    // turns it.
    player.step(0.2);
    EXPECT_FALSE(player.sees(kTapIcon));
    player.tapScreen();
    player.step(0.5);
    EXPECT_TRUE(player.sees(kTapIcon));
    EXPECT_TRUE(player.sees(kFirstLine));
    player.shot("150-narration");
    player.tapScreen();
    player.waitFor(kTapIcon);
    EXPECT_TRUE(player.sees(kSecondLine));
    player.shot("150-speech");

    readTo(kChoices);
    player.step(1);
    player.shot("150-choices");
    player.tap("じゃあ今日はおしまいで");
    waitForPopups(1);
    player.shot("150-choice-confirmation");
    // Declines the confirmation, so the first choice must not be sent. The single request checked
    // below belongs to the second answer.
    player.tap("考える");
    confirm(kSecondAnswer);
    player.waitFor(kSecondReply);
    // Asserted and not just expected, because the next line reads the first entry.
    ASSERT_THAT(server.sent("answerScene"), SizeIs(1));
    EXPECT_EQ(server.sent("answerScene")[0]["selection"], 2);

    readToEnd();
    passAffectionToTicketEnd();
    EXPECT_EQ(profile("tickets"), 4);
    EXPECT_EQ(profile("loveB"), 12);
    EXPECT_EQ(step(), "1-2");
}

TEST_F(Story, ReadingResumesWithItsBackLogAfterLeavingAndAfterACrash) {
    openStory();
    readTo(kFourthLine);
    openFromSettings("マイページへ");
    player.waitFor(Screen::MyPage);
    // A replay in between keeps its back-log to itself.
    replay(12003);
    readToEnd();
    player.waitFor(Screen::MyPage);
    player.tap(kContinue);
    player.waitFor(Screen::Story);
    // The popup that asks whether to read on or start again.
    waitForPopups(1);
    player.shot("150-resume");
    player.tap("続きを読む");
    player.waitFor(kFourthLine);

    // An answer that the server has is not asked for again.
    readTo(kChoices);
    confirm(kSecondAnswer);
    player.waitFor(kSecondReply);
    // Killed right after the answer was given, so the place and the back-log must already have
    // been saved.
    player.kill();
    openStory();
    player.tap("続きを読む");
    player.waitFor(kSecondReply);
    openFromSettings("履歴");
    player.waitFor(kFourthLine);
    EXPECT_TRUE(player.sees(kSecondLine));
    player.shot("150-back-log");
    player.tapScreen();
    player.tap(kClose);
    EXPECT_TRUE(player.sees(kSecondReply));

    player.kill();
    openStory();
    player.tap("はじめから読む");
    // readTo() turns pages but never answers a choice. Reaching the reply from the beginning
    // therefore shows that the known answer was applied by itself, and the number of requests
    // stays at one.
    readTo(kSecondReply);
    EXPECT_THAT(server.sent("answerScene"), SizeIs(1));
}

TEST_F(Story, AutoPlayReadsOnAsFarAsAChoiceAndWaitsUnderTheSettings) {
    openStory();
    player.tap("story_button_play");
    player.waitFor(kSecondLine);
    player.tap(kSettings);
    // Ten seconds would be enough for auto play to move on, were it not held up by the open
    // settings.
    player.step(10);
    player.shot("150-settings");
    EXPECT_FALSE(player.sees(kFourthLine));
    player.tap(kClose);
    player.waitUntil(
        "the choices", [&] { return player.sees(kChoices); }, 60);

    player.tap(kSettings);
    // The first switch turns auto play off. Its stop button has to go, and after the answer the
    // reply must still be on screen 15 seconds later.
    player.tap(Target("common_setting_switch_button").nth(0));
    player.tap(kClose);
    EXPECT_FALSE(player.sees("story_button_stop"));
    confirm(kSecondAnswer);
    player.step(15);
    EXPECT_TRUE(player.sees(kSecondReply));
}

TEST_F(Story, TheSliderChangesTheSpeedOfTheText) {
    openStory();
    // Moves the second slider while a page stands complete, turns to the next page and counts in
    // steps of 0.1 seconds until the tap icon says that the text is done. The count ends at
    // kPatience if the icon doesn't come.
    const auto secondsToType = [&](double drag) {
        player.tap(kSettings);
        waitForPopups(1);
        player.drag(Target("common_setting_slider_button").nth(1), drag, 0);
        player.tap(kClose);
        waitForPopups(0);
        player.waitFor(kTapIcon);
        player.tapScreen();
        double seconds = 0;
        for (; !player.sees(kTapIcon) && seconds < Player::kPatience; seconds += 0.1) player.step(0.1);
        return seconds;
    };
    // Past the short pages: the fourth page is longer than the fifth, so that length cannot pass for speed, and both
    // are long enough that the speeds differ by more than a window's clock is read.
    for (int page = 1; page < 3; ++page) {
        player.waitFor(kTapIcon);
        player.tapScreen();
    }
    // Two pages have been turned, so this call waits for the third to finish and times the fourth;
    // the next call times the fifth. The second drag is the longer one because the slider starts
    // from where the first left it.
    const double fast = secondsToType(200);
    EXPECT_GT(secondsToType(-330), fast);
}

TEST_F(Story, FailedRequestsCanBeGivenUpOrRetriedAndCountOnce) {
    server.patch({{"profile", {{"tickets", 5}, {"loveA", 0}, {"loveB", 0}}}});
    openStory();
    readTo(kChoices);
    // Both failures are used up: the first answer fails and is given up, the second fails once and
    // passes on its retry.
    server.fail("answerScene", "http", 2);
    confirm("じゃあ今日はおしまいで");
    player.answer(kCancel);
    confirm(kSecondAnswer);
    player.answer(kRetry);
    player.waitFor(kSecondReply);

    // The retry after the "lose" failure must not count again: one ticket of five is gone, and the
    // affection is 12, as in a reading without failures.
    server.fail("completeTicket", "lose");
    readToEnd();
    player.answer(kRetry);
    passAffectionToTicketEnd();
    EXPECT_EQ(profile("tickets"), 4);
    EXPECT_EQ(profile("loveB"), 12);
}

TEST_F(Story, TheLastTicketGivenUpAtItsEndIsReadAgainRewardedAndThenRunsOut) {
    server.patch({{"story", {{"step", "1-2"}}}, {"profile", {{"tickets", 1}}}});
    openStory();
    server.fail("completeTicket");
    readToEnd();
    player.answer(kCancel);
    player.waitFor(Screen::MyPage);
    // Giving up the completion must leave the ticket unspent, or the second reading could not be
    // paid for.
    EXPECT_EQ(profile("tickets"), 1);

    player.tap(kContinue);
    player.waitFor(Screen::Story);
    readToEnd();
    passAffectionToTicketEnd();
    EXPECT_EQ(profile("tickets"), 0);
    // The ticket was read to its end twice, but its answer was sent once.
    EXPECT_THAT(server.sent("answerScene"), SizeIs(1));
    player.waitFor("手紙獲得");
    // The two popups come one after the other: the mission's must wait until the letter's is
    // closed.
    EXPECT_FALSE(player.sees("新人ミッションクリア"));
    player.tap("common_button_ok");
    player.waitFor("新人ミッションクリア");

    player.goHome();
    player.tap(kContinue);
    waitForPopups(1);
    player.shot("010-no-ticket");
    // A lack of tickets is told in a popup on My Page. The story isn't opened, and no error dialog
    // appears.
    EXPECT_TRUE(player.sees("チケットは毎朝5時に"));
    EXPECT_EQ(player.screen(), Screen::MyPage);
    EXPECT_FALSE(player.hasDialog());
}

TEST_F(Story, ADamagedScriptCostsNoTicketAndLeadsHome) {
    // Opened and left again so that the ticket's script has been downloaded and lies in the data
    // folder.
    openStory();
    openFromSettings("マイページへ");
    player.waitFor(Screen::MyPage);
    const Json tickets = profile("tickets");
    int damaged = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataFolder())) {
        if (file.path().extension() != ".json" || !file.path().stem().string().ends_with("10101")) continue;
        // Cuts the script off in the middle of its JSON, so it exists but cannot be parsed.
        std::ofstream(file.path()) << "{\"scenes\": [";
        ++damaged;
    }
    // If no file matched, nothing was damaged and the rest would test an ordinary reading.
    ASSERT_GT(damaged, 0);

    player.allowError("10101");
    player.tap(kContinue);
    player.answer("OK");
    player.waitFor(Screen::MyPage);
    EXPECT_EQ(profile("tickets"), tickets);
    EXPECT_THAT(server.sent("completeTicket"), IsEmpty());
}

TEST_F(Story, AChapterThatIsNotPublishedCanBeGivenUpBackToWhereThePlayerWas) {
    player.goHome();
    // As a link to the story opens it: "-1", a chapter that does not exist, and an id that is not a number.
    for (const int chapter : {-1, 999, 0}) {
        SCOPED_TRACE(chapter);
        player.command("open 150 " + Json{{"story_type", 0},
                                          {"ticket_end_type", -1},
                                          {"chapter_id", chapter},
                                          {"ticket_id", 0},
                                          {"will_pop_layer", true}}
                                         .dump());
        player.waitUntil("the failed download", [&] { return player.hasDialog(); });
        EXPECT_EQ(player.state()["dialog"]["message"], "ダウンロードに失敗しました");
        // One chapter is enough to try the retry. Its download fails again, and the cancel below
        // answers that second dialog.
        if (chapter == -1) {
            player.shot("story_chapter_not_published");
            player.answer(kRetry);
        }
        player.answer(kCancel);
        player.waitFor(Screen::MyPage);
        EXPECT_THAT(player.stack(), testing::ElementsAre(Screen::MyPage));
    }
}

TEST_F(Story, AnOfferOfTicketsThatIsTurnedDownLeavesThePlayerAtHome) {
    server.patch({{"story", {{"step", "letter"}}}, {"profile", {{"loveA", 50}, {"loveB", 50}}}});
    openStory();
    waitForPopups(1);
    // Taken away only now, while the popup already stands over the story, so the shortage is met
    // inside the story and not at its entry on My Page.
    server.patch({{"profile", {{"tickets", 0}}}});
    player.tap("common_button_ok");
    player.tap(kClose);
    waitForPopups(0);
    player.waitFor(Screen::MyPage);
}

TEST_F(Story, AMissingScriptLeadsBack) {
    player.goHome();
    // Chapter 101 exists, but it has no ticket 10199.
    player.command(R"(open 150 {"chapter_id": 101, "ticket_id": 10199, "story_type": 4, "will_pop_layer": 1})");
    player.answer("OK");
    player.waitFor(Screen::MyPage);
}

TEST_F(Story, AStoryOverAnotherScreenFollowsItsLinkAndIsNotComeBackTo) {
    // Each link with the screen that must follow the story's end; a text that is no link leads
    // back to where the story was opened.
    const std::pair<const char*, Screen> links[] = {
        {"application://?func=present", Screen::Presentbox},
        {"application://?func=loginbonus&id=1", Screen::LoginBonus},
        {"no link", Screen::MyPage},
    };
    for (const auto& [url, screen] : links) {
        player.goHome();
        player.open(
            Screen::Story,
            {{"chapter_id", 120}, {"ticket_id", 12003}, {"story_type", 3}, {"will_pop_layer", 1}, {"url", url}});
        readToEnd();
        player.waitFor(screen);
        // The box has presents waiting, so its guide speaks on the first visit.
        if (screen == Screen::Presentbox) player.hearGuide();
        // Back from a screen that the link put over the story, the ended story leaves as well.
        if (player.state()["stack"].size() > 1) player.back();
        // From the present box the back key leads home, past the ended story. The login bonus
        // stays where it is, alone on the stack.
        player.waitFor(screen == Screen::Presentbox ? Screen::MyPage : screen);
        EXPECT_THAT(player.state()["stack"], SizeIs(1)) << url;
    }
}

TEST_F(Story, ThePointOfViewIsChosenAndConfirmed) {
    server.patch({{"story", {{"step", "viewpoint"}}}});
    openStory();
    player.step(1);
    player.shot("150-viewpoint");
    player.tap("彼目線で\n読む");
    // The choice and its confirmation are open at the same time.
    waitForPopups(2);
    player.shot("150-viewpoint-confirmation");
    player.tap("common_button_ok");
    player.waitFor(kTapIcon);
    EXPECT_EQ(step(), "3-2-his");
}

TEST_F(Story, EveryKindOfStagingPlaysAndLetsTheStoryGoOn) {
    // The name for the shot, the ticket, and the words to read up to, at which the staging is
    // captured.
    const std::tuple<std::string, int, const char*> scenes[] = {
        {"effect", 12003, "差し出された手"},   {"still", 10202, "足元を見るな"},
        {"memory", 10312, "最前列で"},         {"rain", 10402, "夜会の前夜"},
        {"sepia", 300101, "仮面舞踏会の夜。"}, {"crowd", 400101, "花は、私が摘みました"},
    };
    player.goHome();
    for (const auto& [name, ticket, words] : scenes) {
        replay(ticket);
        readTo(words);
        player.shot("150-staging-" + name);
        readToEnd();
        player.waitFor(Screen::MyPage);
    }

    // This ticket stops at a button of its own, so it is left by tapping that button and not by
    // readToEnd().
    replay(300104);
    readTo("マイページへ");
    player.shot("150-staging-button");
    player.tap("マイページへ");
    player.waitFor(Screen::MyPage);
}

TEST_F(Story, FiftyTicketsLeaveNothingBehind) {
    player.goHome();
    const auto statsAfter = [&](int times) {
        for (int i = 0; i < times; ++i) {
            replay(12003);
            readToEnd();
            player.waitFor(Screen::MyPage);
        }
        return player.command("stats");
    };
    // The first two replays fill whatever is loaded once and kept, so that this isn't mistaken for
    // growth.
    const Json before = statsAfter(2);
    const Json after = statsAfter(48);
    // With 48 replays in between, a single node left behind by each would already exceed the
    // allowance of 20.
    EXPECT_LE(after["nodes"].get<int>(), before["nodes"].get<int>() + 20);
    EXPECT_LE(after["texture_mb"].get<double>(), before["texture_mb"].get<double>() + 1);
}

class Prologue : public Reader {
protected:
    Prologue() : Reader("new") {}

    // Begins with start() and not goHome(), because a new player is led into the story and not to
    // My Page.
    void readToNamePopup() {
        player.start();
        player.waitFor("便利機能");
        player.settle();
        player.shot("150-auto-play-hint");
        player.tap("common_button_ok");
        readTo("二十年、待ちくたびれた");
        player.step(1);
        player.shot("150-staging-two-figures");
        readTo("お名前の登録");
        player.settle();
    }
};

TEST_F(Prologue, ANameIsCheckedSentAndThenUsed) {
    readToNamePopup();
    player.shot("150-name");
    // A full-width blank, seven characters where six are allowed, and six zero-width spaces. The
    // last has a permitted length, so it must be refused for the character itself.
    for (const auto& [name, complaint] :
         {std::pair{"　", "名前に空白は入力できません。"},
          {"あいうえおかき", "お名前は全角6文字までです"},
          {"\u200B\u200B\u200B\u200B\u200B\u200B", "不正な文字列\"U+200B\"が含まれています。"}}) {
        player.type(name);
        player.tap("決定");
        // The complaint lies over the name popup, and its back button leaves the name popup open
        // for the next try.
        waitForPopups(2);
        EXPECT_TRUE(player.sees(complaint));
        player.shot("150-name-refused");
        player.tap("common_button_back");
        waitForPopups(1);
    }
    // The refusals come from the client itself: no name has been sent so far.
    EXPECT_THAT(server.sent("completeMission"), IsEmpty());
    player.tap("おまかせ");
    EXPECT_FALSE(player.sees("あいうえおかき"));

    player.type("あいうえおか");
    player.shot("150-name-typed");
    server.fail("completeMission");
    player.tap("決定");
    player.answer(kCancel);
    // The typed name must survive the failed request, since it is sent again without being typed
    // anew.
    player.waitFor("あいうえおか");
    player.tap("決定");
    player.waitFor("いい名前だ、あいうえおか。");

    // The tutorial has no way out.
    player.tap(kSettings);
    player.tap("マイページへ");
    player.step(1);
    // The settings must still be open: the tap on the way to My Page does nothing here.
    EXPECT_EQ(player.popups(), 1);
}

TEST_F(Prologue, TheFirstClothesAreReceivedOnce) {
    server.patch({{"story", {{"step", "prologue-clothes"}}}});
    player.start();
    player.tap("common_button_ok");
    readTo("tutorial_avatars_received");
    player.step(1);
    player.shot("150-first-clothes");
    // Counted before the clothes are accepted, so that the three pieces show as a difference.
    const std::size_t owned = server.account()["wardrobe"]["owned"].size();

    server.fail("completeMission", "lose");
    player.tap("common_button_ok");
    player.answer(kCancel);
    // The place is remembered once, so that all three taps go to the same point even if the button
    // disappears after the first.
    const std::vector<double> button = player.find("common_button_ok").at(0)["rect"];
    for (int i = 0; i < 3; ++i) {
        player.tapAt(button[0] + button[2] / 2, button[1] + button[3] / 2);
        player.step(0.05);
    }
    player.waitFor("鏡はあっちだ");
    // The first request was lost and given up, and the three quick taps may add just one more. The
    // clothes are then owned once: three more than before, not six.
    EXPECT_THAT(server.sent("completeMission"), SizeIs(2));
    EXPECT_THAT(server.account()["wardrobe"]["owned"], SizeIs(owned + 3));
}

}  // namespace
}  // namespace journey
