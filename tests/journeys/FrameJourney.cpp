/*
 * Plays through what surrounds the game's screens: the bars, menu popups, back key, background
 * refresh, news, help pages, settings and progress popup. A test sets the scene by patching the
 * server's state or making a named request fail, then acts through the player. It judges the
 * outcome by the popup count, the screen stack, the names and words on show, or the server's
 * request history. The fixture's helpers build on one another and expect a start with no popup
 * open, so the tests go home before calling them.
 */
#include "tests/journeys/harness/Holdings.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr char kMenu[] = "navigation_button_menu";

class Frame : public Journey {
protected:
    /// Once the popups have finished opening or closing.
    void expectPopups(int count) {
        // Without this step the count could be taken while a popup is still on its way in or out.
        // A wrong count is reported but does not end the test.
        player.step(1);
        EXPECT_EQ(player.popups(), count);
    }
    // Two taps leave one popup: the settings menu does not add to the menu it was opened from.
    void openSettingsMenu() {
        player.tap(kMenu);
        player.tap("menu_settings");
        expectPopups(1);
    }
    // The settings lie over the settings menu, so the count goes from 1 to 2.
    void openSettings() {
        openSettingsMenu();
        player.tap("設定");
        expectPopups(2);
    }
    /// Where the knobs of the sliders and switches stand.
    std::vector<double> knobs() {
        // The sliders' places come first and the switches' after them, in the order found. Tests
        // compare whole lists, so that order must stay the same between two calls. The first
        // number of a rect is its left edge.
        std::vector<double> places;
        for (const char* knob : {"setting_slider_button", "setting_switch_button"}) {
            for (const Json& node : player.find(knob)) places.push_back(node["rect"][0]);
        }
        return places;
    }
};

TEST_F(Frame, TheBarsKeepToTheEdgesOfEveryScreenShape) {
    struct Shape {
        int width, height;
        /// The width that the game takes, between the side bands.
        double used;
    };
    // The first two shapes use their full width. The third is wider than 2:3, so the game takes
    // 1024 * 2 / 3 = 682.67 of 768, which leaves a band of about 42.67 on either side.
    for (const Shape& shape : {Shape{640, 960, 640}, {640, 1136, 640}, {768, 1024, 1024 * 2 / 3.0}}) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        // The size is set before the launch, and each shape gets a launch of its own.
        player.setSize(size);
        player.launch();
        player.waitFor(Screen::Title);
        player.shot("001-title-" + size);
        player.goHome();
        player.shot("010-frame-" + size);
        // A rect reads left, top, width, height. With at(0), a missing plate throws instead of
        // being read out of bounds.
        const std::vector<double> status = player.find("common_status_plate").at(0)["rect"];
        const std::vector<double> bar = player.find("global_navigation_plate").at(0)["rect"];
        EXPECT_NEAR(status[1], 0, 1);
        // Top plus height gives the lower edge, which has to meet the bottom of the screen within
        // one unit.
        EXPECT_NEAR(bar[1] + bar[3], shape.height, 1);
        for (const auto& part : {status, bar}) {
            EXPECT_NEAR(part[0], (shape.width - shape.used) / 2, 1);
            EXPECT_NEAR(part[2], shape.used, 1);
        }
        player.tap("navigation_button_room");
        player.waitFor(Screen::RoomTop);
        player.hearGuide();
        player.open(Screen::Information);
        player.waitFor("マイページへ");
        player.shot("250-notices-" + size);
        player.tap("マイページへ");
        player.waitFor(Screen::MyPage);
        // The way through the room and the notices must not stay piled up beneath My Page.
        EXPECT_THAT(player.stack(), SizeIs(1));
    }
}

TEST_F(Frame, TheBackKeyClosesPopupsThenScreensThenTheGame) {
    player.goHome();
    player.tap("navigation_button_room");
    player.waitFor(Screen::RoomTop);
    player.hearGuide();
    player.open(Screen::Information);
    // The stack lists the lowest screen first. My Page is not on it, yet the last back from the
    // room still leads there.
    EXPECT_THAT(player.stack(), ElementsAre(Screen::RoomTop, Screen::Information));
    player.back();
    player.back();
    player.waitFor(Screen::RoomTop);
    EXPECT_FALSE(player.sees("マイページへ"));
    player.back();
    player.waitFor(Screen::MyPage);

    player.tap(kMenu);
    expectPopups(1);
    player.shot("010-menu");
    player.back();
    expectPopups(0);
    // The game ends, which the next word to its console finds, on the held clock and in a window alike.
    const auto lastBack = [&] {
        player.back();
        player.waitUntil("the game to end", [&] { return player.state().is_null(); });
    };
    EXPECT_THAT(lastBack,
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the game ended with status 0")));
}

TEST_F(Frame, TheBackgroundRefreshBringsBadgesAndMaintenanceButNoErrors) {
    // One step of this length is meant to span at least one background refresh.
    constexpr double kRefresh = 21;
    // No present is waiting at first, so the one added later is a real change for the badges to
    // show.
    server.patch({{"presents", {{"waiting", Json::array()}}}});
    player.goHome();
    // A failed background request must stay silent. The badges that grow further down also show
    // that refreshing goes on after the failure.
    server.fail("badge");
    player.step(kRefresh);
    EXPECT_FALSE(player.hasDialog());

    const auto badges = [&] { return player.find("common_batch").size(); };
    const std::size_t before = badges();
    const Json present{{"serial", 1}, {"presentId", 1}, {"addedAt", 1'700'000'000}};
    // The last serial is moved along with the list, so that it matches the serial of the present
    // just added.
    server.patch({{"presents", {{"waiting", Json::array({present})}, {"lastSerial", 1}}}});
    player.step(kRefresh);
    // Asks for growth and not for a number, so the test does not depend on how many badges one
    // present raises.
    EXPECT_GT(badges(), before);
    player.tap(kMenu);
    expectPopups(1);
    player.shot("010-menu-badges");

    server.post(protocol::route::kAnnounce, {{"Mainte-Mode", "true"}});
    player.step(2 * kRefresh);
    // The back key comes before the count, so the two popups and the maintenance words are what
    // still stands after it.
    player.back();
    expectPopups(2);
    EXPECT_TRUE(player.sees("只今メンテナンス中です"));
}

TEST_F(Frame, NewsAreMarkedReadAndTheirLinksLeadIntoTheGame) {
    constexpr char kRead[] = "background_icon_read";
    player.goHome();
    player.tap(kMenu);
    player.tap("menu_information");
    // Unlike the settings menu, the news add to the menu: menu 1, news 2, and an opened page 3.
    expectPopups(2);
    player.shot("010-news");
    EXPECT_FALSE(player.sees(kRead));
    player.tap("薔薇祭り");
    expectPopups(3);
    EXPECT_THAT(player.find(kRead), SizeIs(1));
    player.shot("010-news-page");
    player.tap("プレゼントを見る");
    player.waitFor(Screen::Presentbox);
    // The link has to take down the three popups it was reached through, not just its own page.
    expectPopups(0);
    EXPECT_FALSE(player.sees("プレゼントを見る"));
}

TEST_F(Frame, NothingTakesATapWhileTheScreenChangesThoughThePopupsHaveClosed) {
    player.goHome();
    player.tap(kMenu);
    player.tap("menu_information");
    player.tap("薔薇祭り");
    expectPopups(3);
    // Measured before the link is followed, because the tap below goes to a bare point and not to
    // a named button.
    const Json menu = player.find(kMenu).front()["rect"];
    player.tap("プレゼントを見る");
    // The popups have closed, and the change is still on its way.
    player.step(0.3);
    // If no change were under way, the tap would prove nothing, so the test stops here.
    ASSERT_TRUE(player.state()["changing"]);
    // Left plus half the width and top plus half the height aim at the button's middle: a rect of
    // 500, 880, 100, 60 gives the point 550 910.
    player.command("tap " + std::to_string(menu[0].get<int>() + menu[2].get<int>() / 2) + " " +
                   std::to_string(menu[1].get<int>() + menu[3].get<int>() / 2));
    player.waitFor(Screen::Presentbox);
    // A tap that got through would have opened the menu and left a popup standing.
    expectPopups(0);
}

TEST_F(Frame, EveryHelpPageOpensAndGoesWithItsPopup) {
    player.goHome();
    openSettingsMenu();
    player.shot("010-settings-menu");
    // Expects the settings menu on show and leaves it so, which lets the calls follow one another.
    // The page must have been fetched exactly once, so a name can be read just once per test.
    const auto read = [&](const std::string& entry, const std::string& page) {
        player.tap(entry);
        expectPopups(2);
        EXPECT_THAT(server.fetched(page), SizeIs(1));
        player.shot("010-page-" + page);
        player.back();
        expectPopups(1);
    };
    read("利用規約", "agreement");
    read("資金決済法について", "fundsettlementlaw");
    read("著作権に伴う禁止事項", "copyright");
    // Moves the list up to reach the lower entries. The count of 1 afterwards shows that the drag
    // did not open the entry it began on.
    player.drag("著作権に伴う禁止事項", 0, -350);
    expectPopups(1);
    read("クレジット", "credit");
    read("コピーライト", "licenses");
    read("お問い合わせ", "inquiry");
    // Covers the requests made so far. One recorded without a status counts as 200, and a failing
    // one is printed whole.
    for (const Json& request : server.history()) EXPECT_EQ(request.value("status", 200), 200) << request;

    // Undoes the earlier drag, since the help entry is reached from the upper part of the list.
    player.drag("クレジット", 0, 350);
    expectPopups(1);
    player.tap("ヘルプ");
    expectPopups(2);
    player.shot("010-page-help");
    player.command("drag 320 750 320 300 0.3");
    player.tap("データの引き継ぎ");
    player.waitFor(Screen::HandoffSettingTop);
    player.shot("331-hand-over");
    player.tap("タイトルへ戻る");
    player.waitFor(Screen::Title);
    EXPECT_FALSE(player.sees("タイトルへ戻る"));
}

TEST_F(Frame, SettingsSurviveARestartAndACacheClear) {
    player.goHome();
    openSettings();
    const std::vector<double> defaults = knobs();
    // Four sliders and two switches. The loops below rely on these numbers, so another count ends
    // the test.
    ASSERT_THAT(defaults, SizeIs(6));
    player.shot("010-settings");
    for (int row = 0; row < 4; ++row) player.drag(Target("setting_slider_button").nth(row), -330, 0);
    for (int row = 0; row < 2; ++row) player.tap(Target("setting_switch_button").nth(row));
    player.step(1);
    const std::vector<double> chosen = knobs();
    // Compares the lists pair by pair: a single knob still at its default fails, even if the other
    // five have moved.
    EXPECT_THAT(chosen, testing::Pointwise(testing::Ne(), defaults));
    player.shot("010-settings-changed");

    player.goHome();
    openSettings();
    EXPECT_EQ(knobs(), chosen);
    player.tap("キャッシュクリア");
    expectPopups(3);
    player.shot("010-clear-cache");
    // Forgotten before the clearing is confirmed, so the archive counted below is one downloaded
    // after it.
    server.forgetHistory();
    player.tap(1070);
    player.waitFor(Screen::Title);
    player.pressStart();
    player.waitFor(Screen::MyPage);
    EXPECT_THAT(server.fetched("avatar.zip"), SizeIs(1));
    // My Page may come up with a popup of its own, which would upset the counts inside
    // openSettings.
    if (player.popups() > 0) player.back();
    expectPopups(0);

    openSettings();
    EXPECT_EQ(knobs(), chosen);
    // The sliders go back by their reset buttons, the switches by a second tap.
    for (int row = 0; row < 4; ++row) player.tap(Target("リセット").nth(row));
    for (int row = 0; row < 2; ++row) player.tap(Target("setting_switch_button").nth(row));
    player.step(1);
    EXPECT_EQ(knobs(), defaults);
}

TEST_F(Frame, ADayAwayFromTheTitleAfterACacheClearStillDownloadsBeforeTheAvatarsAreBuilt) {
    player.goHome();
    openSettings();
    player.tap("キャッシュクリア");
    expectPopups(3);
    // The title's request fails, so the title has not yet heard of the archives when the player leaves it.
    server.fail("top");
    server.forgetHistory();
    player.tap(1070);
    player.waitUntil("the title's error", [&] { return player.hasDialog(); });
    EXPECT_EQ(player.screen(), Screen::Title);

    // A whole day, 86,400 seconds, passes while the game is in the background.
    player.background(24 * 60 * 60);
    // The condition also acts: whenever it finds a dialog it answers it, so the wait gets past
    // however many appear. My Page counts once the player is idle there.
    player.waitUntil("My Page", [&] {
        if (player.hasDialog()) player.command("answer 0");
        return player.screen() == Screen::MyPage && player.isIdle();
    });
    EXPECT_THAT(server.fetched("avatar.zip"), SizeIs(1));
    EXPECT_THAT(differencesFromServer(player, server), testing::IsEmpty());
}

TEST_F(Frame, TheStatusAreaOpensThePartnersProgressOverWhatEarlierLovesReached) {
    // The three mementos account for the three progress items counted at the end.
    const Json memory{{"chapters", {{"0", 3}, {"a", 5}, {"b", 4}}}, {"mementos", {1, 2, 5}}};
    server.patch({{"story", {{"memories", {{"1", memory}}}}}, {"profile", {{"loveA", 30}, {"loveB", 60}}}});
    player.goHome();
    player.tap("common_status_plate");
    expectPopups(1);
    player.shot("010-progress");
    EXPECT_TRUE(player.sees("progress_arrow_2_0_0"));
    EXPECT_TRUE(player.sees("progress_3_1_2"));
    EXPECT_THAT(player.find("progress_item_"), SizeIs(3));
}

TEST_F(Frame, ThePromotionPageLeadsBack) {
    player.goHome();
    // The page comes from the test's own server, so its address is put together at run time.
    player.open(Screen::BrennixTop, {{"url", server.address() + "/static/round/appgl/stargarden/index.html"}});
    player.waitFor("戻る");
    player.shot("300-promotion");
    player.tap("戻る");
    player.waitFor(Screen::MyPage);
    EXPECT_FALSE(player.sees("戻る"));
}

}  // namespace
}  // namespace journey
