/*
 * Opens the benches of the debug menu one after another and checks them mostly through the node
 * tree, its count and the shots. choose() calls up the menu itself, so a test can go from bench to
 * bench without a way back in between. Entries below "Advance" are tapped separately once choose()
 * has opened that page, and "Main" ends at the title, from where startAgain() leads to My Page.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

constexpr char kReloadButton[] = "common_loading_normal_icon_heart_2";

/// The developers' tools, which the console's `debug` opens over whatever the game shows.
class Debug : public Journey {
protected:
    void openMenu() {
        player.command("debug");
        // "Advance" is an entry of the menu itself, so its text tells that the entries can be
        // tapped.
        player.waitFor("Advance");
    }
    /// From the menu, one of its entries.
    void choose(const std::string& entry) {
        openMenu();
        player.tap(entry);
        player.step(1);
    }
    /// Whether anything shows a text or takes a touch, leaving out the bands beside a screen wider than the game.
    bool seesControls() {
        const Json nodes = player.command("tree")["nodes"];
        return std::ranges::any_of(nodes, [](const Json& node) {
            const bool band = node["image"].get<std::string>().find("common_display_adjuster") != std::string::npos;
            return !band && (node["touch"] == true || node["text"] != "");
        });
    }
    int nodeCount() { return player.command("stats")["nodes"]; }
    bool seesClass(const std::string& name) {
        const Json nodes = player.command("tree")["nodes"];
        return std::ranges::any_of(nodes, [&](const Json& node) { return node["class"] == name; });
    }
    /// From the title that "Main" leads to, as far as My Page.
    void startAgain() {
        player.waitFor(Screen::Title);
        player.pressStart();
        player.waitFor(Screen::MyPage);
        // The news may or may not be there on arrival, so it is closed only if a popup is up; the
        // wait then covers the time it takes to go.
        if (player.popups() > 0) player.tap("common_button_close.png");
        player.waitUntil("the news to close", [this] { return player.popups() == 0; });
        player.settle();
    }
};

TEST_F(Debug, EveryEntryOfTheMenuOpensItsBenchAndMainLeadsBackToTheTitle) {
    player.goHome();
    const std::string nickname = server.account()["profile"]["nickname"];
    openMenu();
    player.shot("debug-menu");

    choose("Teswin");
    EXPECT_FALSE(seesControls());
    player.shot("debug-teswin");

    choose("Corvil");
    EXPECT_FALSE(seesControls());

    choose("Juvard");
    EXPECT_EQ(player.popups(), 1);
    player.shot("debug-juvard");

    choose("Ostra");
    // The nickname was read from the account beforehand, so the bench has to show the player's own
    // data, not some fixed text.
    player.waitFor(nickname);
    player.shot("debug-ostra");

    choose("Aldeck");
    player.step(2);
    player.shot("debug-aldeck");

    choose("Marquet");
    player.step(3);
    EXPECT_TRUE(player.sees("顔を上げた瞬間"));
    EXPECT_TRUE(player.sees("顔…を…上…げ…た…瞬間"));
    player.shot("debug-marquet");

    choose("Advance");
    player.tap("Particle Effect");
    // The file server's archive holds a background and a character, with the effect between them.
    player.waitFor("debug/particle/character.png");
    EXPECT_TRUE(player.sees("debug/particle/background.png"));
    // The count with the effect on screen is the measure for the reload below: the same number
    // afterwards means that the old nodes were replaced, not added to.
    const int shown = nodeCount();
    EXPECT_GT(shown, 3);
    player.step(2);
    player.shot("debug-particle");
    player.tap(kReloadButton);
    player.waitFor("debug/particle/character.png");
    EXPECT_EQ(nodeCount(), shown);

    choose("Advance");
    player.tap("Story Particle List");
    const int bare = nodeCount();
    // The counter picks nothing in the game; it only names the shot and the failure. Each tap on
    // the reload button has to bring more nodes than the bare list had before the first.
    for (int kind = 1; kind <= 7; ++kind) {
        player.tap(kReloadButton);
        player.step(2);
        EXPECT_GT(nodeCount(), bare) << kind;
        player.shot("debug-story-particle-" + std::to_string(kind));
    }

    choose("Pimbry");
    player.waitFor(Screen::ScenarioEventShop);
    player.shot("debug-pimbry");

    choose("Main");
    player.waitFor(Screen::Title);
}

TEST_F(Debug, BraskoShowsItsPartsAndItsButtonOpensTheMakeUpWithTestTabs) {
    player.goHome();
    player.command("debug Brasko testUIGeneratorUpdate");
    player.waitFor("リアルタイムで更新されるレイアウト");
    player.shot("debug-brasko-live");

    player.command("debug Brasko");
    player.step(1);
    player.waitFor("Button");
    player.shot("debug-brasko");
    player.tap("Button");
    player.waitFor(Screen::DefaultAvatarsChange);
    // The first of the test tabs, with its two brows.
    EXPECT_TRUE(player.sees("好きな眉を選んでね！"));
    player.shot("debug-brasko-make-up");
}

TEST_F(Debug, ATestUserPlaysOnItsOwnAccountAndTheGuidesAndCachesCanBeReset) {
    // Marks the room's guide as already seen, so that its absence further down is the starting
    // point for the reset. The temporary stream closes at the end of the statement, so the file is
    // complete before the game goes home.
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"room_top_first_access", true}};
    player.goHome();
    // A nickname to tell the accounts apart: once the test user has logged in, the server's
    // current account must no longer carry it.
    server.patch({{"profile", {{"nickname", "元の私"}}}});

    choose("Advance");
    player.tap("Change User");
    player.tap("テストユーザー1");
    player.step(1);
    // Two matches mean that the name now shows in a second place besides the entry that was
    // tapped.
    EXPECT_EQ(player.find("テストユーザー1").size(), 2u);
    player.shot("debug-change-user");
    player.tap("トップ");
    // The menu is still open, so "Main" is tapped directly; choose() would open it anew.
    player.tap("Main");
    startAgain();
    EXPECT_NE(server.account()["profile"]["nickname"], "元の私");

    player.tap("common_global_navigation_button_room");
    player.waitFor(Screen::RoomTop);
    EXPECT_FALSE(seesClass("TutorialBaseLayer"));

    choose("Advance");
    player.tap("Reset Tutorial phase2");
    player.tap("Clear cache");
    player.step(1);
    // The entry still being there shows that neither the reset nor the clearing has closed the
    // page or stopped the game.
    EXPECT_TRUE(player.sees("Reset Tutorial phase2"));
    choose("Main");
    startAgain();
    player.tap("common_global_navigation_button_room");
    player.waitFor(Screen::RoomTop);
    player.step(2);
    // The same room that opened without a guide before the reset now has its guide layer again.
    EXPECT_TRUE(seesClass("TutorialBaseLayer"));
    player.shot("debug-guide-again");
}

}  // namespace
}  // namespace journey
