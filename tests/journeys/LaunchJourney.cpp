/*
 * Drives the game's start, its downloads and its return from the background against a server that
 * can be stopped, told to fail or made to publish something newer. The checks rest largely on
 * counts of requests and fetched files, so the place where the history is cleared decides what a
 * later count includes. Failures end in a dialog, which the expect helpers wait for and examine
 * before the test answers it with a retry. Where saved files are damaged, the game has quit first,
 * and the next launch shows how it copes.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kRetry[] = "再試行";
constexpr char kBackButton[] = "titlebar_back";

constexpr char kArchive[] = "avatar.zip";
constexpr char kVersionFile[] = "version.json";
constexpr double kDay = 24 * 60 * 60;

class Launch : public Journey {
protected:
    // Searches the scene tree by class, for things that have no text or picture to look for. Only
    // the end of the name is compared, so a longer class name with the same ending matches too.
    bool shows(const std::string& className) {
        const Json nodes = player.command("tree")["nodes"];
        return std::ranges::any_of(
            nodes, [&](const Json& node) { return node["class"].get<std::string>().ends_with(className); });
    }
    bool isMoviePlaying() { return shows("MovieView"); }
    void expectFailedDownload() {
        // The dialog has to be up before its message is read from the state.
        player.waitUntil("the error", [&] { return player.hasDialog(); });
        EXPECT_EQ(player.state()["dialog"]["message"], "ダウンロードに失敗しました");
    }
    /// A dialog whose only way out is to send the same again.
    Json expectRetryOnly() {
        player.waitUntil("the error", [&] { return player.hasDialog(); });
        const Json dialog = player.state()["dialog"];
        EXPECT_THAT(dialog["buttons"], ElementsAre(kRetry));
        return dialog;
    }
};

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

    player.back();
    // Leaves time for the back key to take effect, so that staying on the title means something.
    player.step(2);
    EXPECT_EQ(player.screen(), Screen::Title);

    player.tap("top_button_handoff_data");
    player.waitFor(Screen::HandoffTop);
    player.waitFor("タイトルへ戻る");
    player.shot("330-hand-over");
    player.tap(kBackButton);
    player.waitFor(Screen::Title);
    // Exactly one start button: coming back must not lay a second title over the first.
    EXPECT_THAT(player.find("top_button_start"), SizeIs(1));
}

TEST_F(Launch, MaintenanceAndARequiredUpdateStopTheGame) {
    server.post(protocol::route::kAnnounce, {{"Mainte-Mode", "true"}, {"Mainte-Message", "15時まで<br>お休みします"}});
    player.launch();
    // The message was posted with a <br>, which has to arrive on screen as a line break.
    player.waitFor("15時まで\nお休みします");
    player.settle();
    player.shot("001-maintenance");
    player.back();
    player.tapAt(5, 5);
    player.step(1);
    // Neither the back key nor a tap in the corner may close the notice.
    EXPECT_EQ(player.popups(), 1);

    server.post(protocol::route::kAnnounce, {{"Binary-Version", "1.10"}, {"Binary-Url", server.address() + "/store/"}});
    player.launch();
    player.tap("common_button_update");
    player.step(1);
    player.shot("001-update");
    // The notice must outlast a tap on its own button, or the player could go on without updating.
    EXPECT_TRUE(player.sees("アップデートのお知らせ"));
}

TEST_F(Launch, TheMovieAndTheDownloadComeOnceAndLaterOnlyWhatIsNewer) {
    player.launch();
    player.pressStart();
    player.waitUntil("the movie", [&] { return isMoviePlaying(); });
    player.step(3);
    player.shot("260-movie");
    // A return from elsewhere leaves the game paused beneath the movie, which lets it go when it ends.
    EXPECT_FALSE(shows("LayerSplash"));
    player.background(60);
    player.step(1);
    EXPECT_TRUE(isMoviePlaying());
    EXPECT_FALSE(shows("LayerSplash"));
    player.waitFor(Screen::MyPage);
    EXPECT_THAT(server.fetched(kArchive), SizeIs(1));
    EXPECT_EQ(player.quit(), 0);

    // Clears the history first, so each call leaves only its own launch's fetches to check. The
    // movie is looked for on every poll until My Page, so a showing at any of those moments fails
    // the test.
    const auto launchAgain = [&] {
        server.forgetHistory();
        player.launch();
        player.pressStart();
        player.waitUntil("My Page", [&] {
            EXPECT_FALSE(isMoviePlaying());
            return player.screen() == Screen::MyPage;
        });
    };
    launchAgain();
    // Not even the version file is fetched when nothing newer has been published.
    EXPECT_THAT(server.fetched("/resources/"), IsEmpty());

    server.post(protocol::route::kPublish, {{"type", "avatar"}});
    launchAgain();
    EXPECT_THAT(server.fetched("/resources/"), ElementsAre(EndsWith(kVersionFile), EndsWith(kArchive)));
}

TEST_F(Launch, ADamagedAvatarSheetIsFetchedAgainAndItsPiecesShow) {
    namespace fs = std::filesystem;
    constexpr char kNoPiece[] = "アバター素材がありません";
    player.goHome();
    EXPECT_EQ(player.quit(), 0);
    fs::path sheet;
    for (const auto& file : fs::recursive_directory_iterator(player.dataFolder())) {
        if (file.path().filename() == "texture0.pvr.ccz") sheet = file.path();
    }
    // Without this check a renamed sheet would leave the path empty and the test with nothing to
    // damage.
    ASSERT_FALSE(sheet.empty());
    // Reads the file afresh on each call. If it is missing or cannot be opened the result is an
    // empty string, which differs from the whole sheet, so the wait below simply goes on.
    const auto contentOf = [&] {
        std::ifstream file(sheet, std::ios::binary);
        return std::string(std::istreambuf_iterator(file), {});
    };
    const std::string whole = contentOf();
    // Keeps the first half, so the file exists under its right name but breaks off: 1000 bytes
    // would become 500.
    std::ofstream(sheet, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    // The pieces that the avatars could not be dressed in so far.
    const auto undressed = [&] {
        const Json errors = player.command("stats")["errors"];
        return std::ranges::count_if(
            errors, [&](const Json& error) { return error.get<std::string>().find(kNoPiece) != std::string::npos; });
    };

    player.allowError("texture0.pvr.ccz");
    player.allowError(kNoPiece);
    server.forgetHistory();
    player.goHome();
    // Taken as a baseline, because the errors already reported stay in the list. If 3 pieces were
    // missed here, the count must still be 3 after the repaired sheet is drawn.
    const auto missed = undressed();
    EXPECT_GT(missed, 0);
    player.waitUntil("the archive again", [&] { return contentOf() == whole; });
    EXPECT_THAT(server.fetched(kArchive), SizeIs(1));
    // The next screen that draws the avatar dresses it whole.
    player.open(Screen::FriendTop);
    player.open(Screen::MyPage);
    player.settle();
    EXPECT_EQ(undressed(), missed);
    // Still one: drawing the avatar again must not start another download.
    EXPECT_THAT(server.fetched(kArchive), SizeIs(1));
}

TEST_F(Launch, ADownloadThatWasKilledIsMadeUpForAtTheNextLaunch) {
    // Installs everything first, so that only the archive published next is outstanding.
    player.goHome();
    server.post(protocol::route::kPublish, {{"type", "avatar"}});
    server.post(protocol::route::kFail, {{"match", kArchive}, {"kind", "late"}, {"seconds", 20}});
    server.forgetHistory();
    player.launch();
    player.waitFor(Screen::Title);
    // The rectangle is x, y, width and height, and the tap goes to its centre: 100, 40, 200, 60
    // gives 200, 70.
    const std::vector<double> start = player.find("top_button_start").at(0)["rect"];
    player.command("tap " + std::to_string(start[0] + start[2] / 2) + " " + std::to_string(start[1] + start[3] / 2));
    // The overlay's page is asked for before the archive, whose answer the server holds back.
    player.command("step 0.05");
    // Stops as soon as the archive has been asked for. The bound of 10,000 glances, 1000 seconds
    // of game time, keeps the loop from running forever if that never happens.
    for (int glance = 0; glance < 10'000 && server.fetched(kArchive).empty(); ++glance) {
        player.command("step 0.1 nowait");
    }
    player.command("step 1 nowait");
    EXPECT_TRUE(player.sees("0%"));
    player.shot("260-download-moving");
    player.kill();

    server.forgetHistory();
    player.goHome();
    // The version file is not fetched again, as the killed launch already had it, yet the archive
    // must still be known to be missing.
    EXPECT_THAT(server.fetched("/resources/"), ElementsAre(EndsWith(kArchive)));
}

TEST_F(Launch, ABrokenVersionFileOrArchiveIsNeverTakenForInstalled) {
    // One bad answer for each of the two launches. The second would not fail if the first had kept
    // the garbage as a valid version file; the retry after them gets a good one.
    server.fail(kVersionFile, "garbage", 2);
    for (int launch = 0; launch < 2; ++launch) {
        player.launch();
        expectFailedDownload();
    }
    player.answer(kRetry);

    // Cut off twice, which is retried; then not what the list says twice, which is reported at once.
    server.fail(kArchive, "cut", 2);
    server.fail(kArchive, "garbage", 2);
    player.allowError("ダウンロードしたファイルが一覧と一致しません");
    player.pressStart();
    expectFailedDownload();
    // Two cut off and two that do not match make four, which uses up both prepared failures.
    EXPECT_THAT(server.fetched(kArchive), SizeIs(4));
    player.step(20);
    player.shot("260-download-failed");

    // The retry empties the queue before it asks the server, which must not pass for finished.
    server.stop();
    player.answer(kRetry);
    expectFailedDownload();
    EXPECT_EQ(player.screen(), Screen::Splash);
    server.start();
    player.answer(kRetry);
    player.waitFor(Screen::MyPage);
    // 4 + 1 = 5. The retry against the stopped server reached nobody, and no further fetch was
    // made while the error stood on screen.
    EXPECT_THAT(server.fetched(kArchive), SizeIs(5));
}

TEST_F(Launch, DamagedSavesAreStartedAfreshAndTheGameGoesOn) {
    player.goHome();
    EXPECT_EQ(player.quit(), 0);
    int damaged = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataFolder())) {
        const std::string name = file.path().filename();
        if (!name.starts_with("RevudaVezoru") || !name.ends_with(".db")) continue;
        // Replaces the save with 8192 letters, so that it is present and has a size but no usable
        // content.
        std::ofstream(file.path(), std::ios::trunc) << std::string(8192, 'x');
        ++damaged;
    }
    // Fails the test if the name filter no longer finds all four saves, rather than letting it
    // pass with some intact.
    ASSERT_EQ(damaged, 4);

    server.forgetHistory();
    player.goHome();
    // With the saves gone the game no longer knows what it had installed, so it fetches both files
    // again.
    EXPECT_THAT(server.fetched("/resources/"), ElementsAre(EndsWith(kVersionFile), EndsWith(kArchive)));
    player.shot("damaged-saves-home");
}

TEST_F(Launch, AFailedStartUpScreenLoadOrReturnCheckWaitsForItsRetry) {
    // The start-up batch goes four times before the player hears the server's words.
    server.fail("maxvalue", "refuse", 4);
    player.start();
    EXPECT_EQ(expectRetryOnly()["message"], "サーバーが混み合っています。");
    EXPECT_EQ(player.screen(), Screen::Splash);
    EXPECT_THAT(server.sent("maxvalue"), SizeIs(4));
    // The back key must not get past a dialog that offers only a retry.
    player.back();
    player.step(1);
    EXPECT_TRUE(player.hasDialog());
    player.answer(kRetry);
    player.waitFor(Screen::MyPage);
    // Four refused and the one that the retry sent.
    EXPECT_THAT(server.sent("maxvalue"), SizeIs(5));
    if (player.popups() > 0) player.tap("common_button_close.png");
    player.settle();

    // A screen's data: the screen below waits under the overlay, and the retry completes the change.
    server.fail("selectableChara");
    player.command("open 242");
    expectRetryOnly();
    EXPECT_EQ(player.screen(), Screen::MyPage);
    EXPECT_EQ(player.state()["loading"], true);
    player.back();
    player.step(1);
    EXPECT_TRUE(player.hasDialog());
    EXPECT_EQ(player.screen(), Screen::MyPage);
    player.answer(kRetry);
    player.waitFor(Screen::CharacterList);
    EXPECT_THAT(server.sent("selectableChara"), SizeIs(2));

    // The check on coming back leaves the player where they were.
    const std::size_t checks = server.sent("top").size();
    server.fail("top");
    player.background(60);
    expectRetryOnly();
    player.answer(kRetry);
    player.settle();
    EXPECT_FALSE(player.hasDialog());
    EXPECT_THAT(server.sent("top"), SizeIs(checks + 2));
    EXPECT_THAT(player.stack(), ElementsAre(Screen::MyPage, Screen::CharacterList));
}

TEST_F(Launch, ComingBackRestartsTheLoadOnlyAfterADayOrAnUpdate) {
    player.goHome();
    player.open(Screen::Presentbox);
    server.forgetHistory();
    // A minute short of a day: the check is sent, but the open screens stay as they were.
    player.background(kDay - 60);
    player.settle();
    EXPECT_THAT(player.stack(), ElementsAre(Screen::MyPage, Screen::Presentbox));
    EXPECT_THAT(server.sent("top"), SizeIs(1));

    player.background(kDay);
    player.waitFor(Screen::MyPage);
    // The restart drops the present box from the stack and leaves My Page alone.
    EXPECT_THAT(player.stack(), SizeIs(1));
    EXPECT_THAT(server.sent("maxvalue"), SizeIs(1));
    EXPECT_THAT(server.fetched(kArchive), IsEmpty());

    server.post(protocol::route::kPublish, {{"type", "avatar"}});
    player.background(60);
    // My Page is already showing, so waiting for that alone would succeed before anything had
    // happened. The second batch, after the one from the day away, proves that the load has
    // started again.
    player.waitUntil("the load", [&] { return server.sent("maxvalue").size() == 2; });
    player.waitFor(Screen::MyPage);
    EXPECT_THAT(server.fetched(kArchive), SizeIs(1));
}

TEST_F(Launch, AnUpdatePublishedWhileAwayForADayIsDownloadedBeforeTheGameGoesOn) {
    player.goHome();
    server.post(protocol::route::kPublish, {{"type", "avatar"}});
    server.forgetHistory();
    player.background(kDay);
    // As the player is on My Page throughout, the start of the load has to be seen before waiting
    // for its end.
    player.waitUntil("the load", [&] { return server.sent("maxvalue").size() == 1; });
    player.waitFor(Screen::MyPage);
    EXPECT_THAT(server.fetched("/resources/"), ElementsAre(EndsWith(kVersionFile), EndsWith(kArchive)));
}

}  // namespace
}  // namespace journey
