/*
 * Plays the choice of a partner, both as a later change paid for with an item and as a new
 * player's free first choice. The helpers share the work: hearFirstVisit gets past the guide of a
 * screen seen for the first time, readUntil taps through a story until a condition holds, and
 * decideInTheStory builds on it to press the deciding button. The tests then compare the server's
 * account with what was tapped.
 */
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::IsEmpty;

constexpr char kPartnerButton[] = "chara/bar/partner";

// Leaves two shots for one name: "242-list" gives "242-list-guide" before the guide is heard and
// "242-list" after it.
void hearFirstVisit(Player& player, Screen screen, const std::string& shot) {
    player.waitFor(screen);
    player.step(4);
    player.tapScreen();
    player.step(4);
    player.shot(shot + "-guide");
    player.hearGuide();
    player.shot(shot);
}

void readUntil(Player& player, const std::function<bool()>& isOver) {
    player.waitFor(Screen::Story);
    player.waitUntil("the end of the reading", [&] {
        // The condition comes before the tap, so once it holds nothing more is tapped and the
        // button or screen it found is left for the caller.
        if (isOver()) return true;
        // The reader's own hints come up on the way.
        player.sees("common_button_ok") ? player.tap("common_button_ok") : player.tapScreen();
        player.step(1);
        return false;
    });
}

void decideInTheStory(Player& player) {
    constexpr int kDecideButton = 10021;
    readUntil(player, [&] { return player.sees(kDecideButton); });
    player.tap(kDecideButton);
    player.settle();
}

class Characters : public Journey {
protected:
    void openDetailsOfTheKnight() {
        player.start();
        player.open(Screen::CharacterList);
        hearFirstVisit(player, Screen::CharacterList, "242-list");
        // The drag starts on a character's picture and must not count as a tap on it: the list is
        // still the screen afterwards, and only the tap on the fourth character opens the details.
        player.drag("character_list_1_on", 260, 0, 2);
        player.step(2);
        EXPECT_EQ(player.screen(), Screen::CharacterList);
        player.tap("character_list_4_on");
        hearFirstVisit(player, Screen::CharacterDetails, "243-details");
    }
};

TEST_F(Characters, TheDetailsShowAProfileAndWhoIsStillToCome) {
    openDetailsOfTheKnight();
    player.tap("character_detail_button_outline");
    player.step(1);
    EXPECT_TRUE(player.sees("character_detail_outline_4"));
    player.shot("243-profile");
    player.tap("character_detail_button_close");
    player.waitUntilGone("character_detail_outline_4");

    player.tap("chara/bar/history");
    player.settle();
    EXPECT_EQ(player.popups(), 1);
    player.shot("243-history");
    player.back();
    player.settle();

    player.drag("character_detail_4", 300, 0, 0.15);
    player.waitFor("ただいま準備中です");
    player.step(1);
    EXPECT_FALSE(player.sees(kPartnerButton));
    EXPECT_FALSE(player.sees("character_detail_button_outline"));
    player.shot("243-coming-soon");
    player.back();
    player.waitFor(Screen::CharacterList);
    player.step(1);

    // Three pages on, the twelfth character shows with an "_off" picture, where those tapped in
    // these tests have an "_on" one.
    for (int page = 0; page < 3; ++page) {
        player.tap("common_page_control_arrow_right");
        player.step(1);
    }
    EXPECT_TRUE(player.sees("character_list_12_off"));
}

TEST_F(Characters, APartnerIsChangedWithAnItemBoughtOnTheWay) {
    // These are the four names that openDetailsOfTheKnight makes through hearFirstVisit, two for
    // each screen, as in the test above.
    player.leaveShots({"242-list-guide", "242-list", "243-details-guide", "243-details"});
    // With none of item 34 in hand the change has to go through the shop, where one costs 300: the
    // 1000 points become 700, and the count goes to 1 and back to 0 when the change is made.
    server.patch({{"profile", {{"points", 1000}}}, {"items", {{"counts", {{"34", 0}}}}}});
    openDetailsOfTheKnight();
    player.tap(kPartnerButton);
    player.settle();
    player.shot("243-change-caution");
    player.tap("変更する");
    player.settle();
    player.shot("243-change-no-item");
    player.tap("購入する");
    player.tap("shop_item_button_purchase");
    player.waitFor("所持数 1");
    player.settle();
    player.shot("243-change-use");
    EXPECT_EQ(server.account()["profile"]["points"], 700);
    EXPECT_THAT(server.sent("peeping"), IsEmpty());

    player.tap("common_button_yes");
    decideInTheStory(player);
    EXPECT_EQ(server.account()["profile"]["partner"], 4);
    // The default of 0 lets a used-up item pass whether its entry stays at zero or is removed.
    EXPECT_EQ(server.account()["items"]["counts"].value("34", 0), 0);
}

class FirstPartner : public NewPlayerJourney {};

TEST_F(FirstPartner, IsChosenForFreeAfterAPreview) {
    server.patch({{"story", {{"step", "first-partner"}}}});
    player.start();
    player.waitFor(Screen::EnterCharacterSelect);
    player.step(6);
    player.shot("241-choose-partner");
    player.tapScreen();
    hearFirstVisit(player, Screen::CharacterList, "242-first");
    // Without a title bar button the list cannot be left before a choice is made; the details'
    // cancel leads only back to the list.
    EXPECT_FALSE(player.sees("common_button_titlebar_back"));
    player.tap("character_list_1_on");
    hearFirstVisit(player, Screen::CharacterDetails, "243-first");
    player.tap("chara/bar/cancel");
    player.waitFor(Screen::CharacterList);
    player.tap("character_list_1_on");

    player.tap("chara/bar/preview");
    // The preview ends by leaving the story without a decision, so the wait is for another screen,
    // and no changeChara may have been sent by then.
    readUntil(player, [&] { return player.screen() != Screen::Story; });
    player.waitFor(Screen::CharacterDetails);
    EXPECT_THAT(server.sent("changeChara"), IsEmpty());

    player.tap(kPartnerButton);
    decideInTheStory(player);
    EXPECT_EQ(server.account()["profile"]["partner"], 1);
}

}  // namespace
}  // namespace journey
