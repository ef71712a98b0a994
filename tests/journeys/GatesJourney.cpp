/*
 * Plays a player's story through its gates, such as the dress trial, the elegance check, the
 * choice of route and the endings, and through the change of partner. A test usually patches the
 * server's account to the wanted step, enters the story from My Page and then works by taps and
 * waits. The results are read from three places: the screen, the server's account and the requests
 * the server has recorded. A failure is armed just before the tap that sends the request it is
 * meant for, and the account is patched before the game enters the story.
 */
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

// Answers an armed failure in these tests. The game then stays on its screen, and the test itself
// must tap again to send the request a second time.
constexpr char kCancel[] = "キャンセル";
constexpr char kTap[] = "common_button_tap";
constexpr char kOk[] = "common_button_ok";
constexpr char kYes[] = "common_button_yes";
// Item ids are strings here because they serve as keys in the JSON object of item counts.
constexpr char kEleganceBook[] = "30";
constexpr char kWhitePerfume[] = "41";
// Finds the node that shows how much elegance is missing: it reads 1 for a player who has 299.
constexpr int kEleganceShortfall = 312;
constexpr char kGuideMark[] = "story_icon_tap";
constexpr char kDecide[] = "story_button_decide_partner";

/// A player whose story stands at a gate.
class Gates : public Journey {
protected:
    // The account is patched first because the game enters the story at the step it finds there.
    // Without a second argument the profile patch is an empty object and names no field.
    void reach(const char* step, const Json& profile = Json::object()) {
        server.patch({{"story", {{"step", step}}}, {"profile", profile}});
        resume();
    }
    // Kept apart from `reach` so that a test can kill the game and come back to the same gate
    // without patching the account again.
    void resume() {
        player.goHome();
        player.tap("mypage_button_story_");
    }
    /// Sits through an effect and taps on.
    void hearGuide(int steps, const std::string& name) {
        // Counts from 1 because the number goes into the picture's name: three steps under "152"
        // give 152-guide-1 to 152-guide-3. `steps` has to match the guide's length, since the wait
        // after the loop ends only when the guide's mark is gone.
        for (int step = 1; step <= steps; ++step) {
            player.step(5);
            player.shot(name + "-guide-" + std::to_string(step));
            player.tapScreen();
        }
        player.waitUntilGone(kGuideMark);
    }
    void dismissAppeal() {
        // Waits for the text to appear before waiting for it to go. Without this, the last wait
        // could pass before the appeal had come up at all.
        player.waitFor("秘密の結末");
        player.step(1);
        player.shot("165-appeal");
        player.tapScreen();
        player.waitUntilGone("秘密の結末");
    }
    void waitForPopup(const Target& target, const std::string& name) {
        player.waitFor(target);
        player.settle();
        player.shot(name);
    }
    // Called before `reach`, so that the items are already in the account when the gate opens.
    void own(const char* itemId, int count) { server.patch({{"items", {{"counts", {{itemId, count}}}}}}); }
    /// One of the only kind of item that the gate's button offers.
    void useItem(const char* button) {
        // Goes from the gate's button through the choice of item to its use, then closes the
        // notice that follows. The quantity is left alone, so one call uses up one item.
        player.tap(button);
        player.tap("story_button_use_item");
        player.tap("shop_item_button_use");
        player.tap(kOk);
    }
    /// Says yes to the notice of a new love and to its last question.
    void startNewLoveWithoutTheEnding() {
        player.tap(kYes);
        // Both popups offer the same yes button. Waiting for the text of the second keeps the next
        // tap from landing on the first.
        player.waitFor("最終確認");
        player.tap(kYes);
        player.waitFor(888);
        player.tap(888);
        player.waitFor(Screen::CharacterList);
        EXPECT_EQ(server.account()["profile"]["partner"], 15);
        // The love was given up, so the gate's completion must not have been sent anywhere on the
        // way here.
        EXPECT_THAT(completions(), testing::IsEmpty());
    }
    /// From the character list, through the first lead's details and preview, to the question.
    void reachPartnerConfirmation() {
        // The order is the order of preference: when several of these are in view, the first in
        // the list is tapped.
        const std::initializer_list<const char*> buttons = {kYes, "chara/bar/partner", "character_list_4_on"};
        player.waitUntil(
            kDecide,
            [&] {
                if (player.sees(kDecide)) return true;
                const auto button =
                    std::ranges::find_if(buttons, [this](const char* name) { return player.sees(name); });
                // While the guide's mark shows, or when none of the buttons is in view, a tap on
                // the screen moves things on. Otherwise the button found is tapped. The test for
                // the end of the list comes first, so the iterator is dereferenced only when it
                // points at a name.
                button == buttons.end() || player.sees(kGuideMark) ? player.tapScreen() : player.tap(*button);
                player.step(4);
                return false;
            },
            400);
        waitForPopup(kDecide, "150-confirm-partner");
    }
    // Reads the server's account and not the game's screen, so a test that checks it proves that
    // the progress was recorded.
    std::string step() { return server.account()["story"]["step"]; }
    // Holds what was sent since the last `forgetHistory`, so a test can count the requests of one
    // stretch alone.
    std::vector<Json> completions() { return server.sent("completeMission"); }
};

// Nothing in the game opens the reward screen; the console shows it, so that it is looked at and measured.
TEST_F(Gates, TheRewardScreenShowsThroughTheConsole) {
    player.goHome();
    player.open(Screen::GetReward);
    player.waitFor(Screen::GetReward);
    player.settle();
    player.shot("154-reward");
}

TEST_F(Gates, TheOpenedGachaTakesAnotherTapAfterAFailure) {
    reach("gacha-opened");
    player.waitFor(Screen::OpenedGacha);
    player.shot("169-opened-gacha");
    // The first tap on the screen runs into the failure. After the cancel the gacha must still
    // take a tap, and step 2-1 shows that the second attempt went through.
    server.fail("completeMission");
    player.tapScreen();
    player.answer(kCancel);
    player.tap("gacha_open_production");
    player.waitFor(Screen::TicketEnd);
    EXPECT_EQ(step(), "2-1");
}

TEST_F(Gates, AWornDressPassesTheTrialAndAFailedNextTicketCanBeAskedForAgain) {
    constexpr int kPremiumDress = 10503;
    // The dress is put among the owned ones and in the room as well, so the trial can be passed
    // without a visit to the shop.
    server.patch({{"wardrobe", {{"owned", {kPremiumDress}}, {"room", {kPremiumDress}}}}});
    reach("avatar-trial");
    player.watchProduction(Screen::EntryAvatarCheck, "151-entry");
    player.waitFor(Screen::AvatarCheck);
    hearGuide(3, "152");
    player.shot("152-premier");
    // The drag turns to the page of the normal dress and the arrow turns back, so both ways of
    // turning are tried before the challenge.
    player.drag("appeal_118_1_1", -300, 0);
    player.waitFor("button_normal_on");
    player.tap("arrow_left");
    player.tap("button_challenge_2");

    // Fails the request after the completion, not the completion itself. Clearing the history
    // after the cancel leaves only the second attempt to be counted.
    server.fail("nextTicket");
    player.watchProduction(Screen::AvatarClear, "153-clear");
    player.answer(kCancel);
    server.forgetHistory();
    player.tap(kTap);
    // This tap follows the button's at once. The count of one below shows that the two taps
    // together ask for a single ticket.
    player.tapScreen();
    player.settle();
    EXPECT_THAT(server.sent("nextTicket"), SizeIs(1));
    EXPECT_EQ(step(), "2-2");
}

TEST_F(Gates, TheNormalDressIsBoughtAndWornInTheFittingRoom) {
    // The test of the worn dress takes pictures under these same names, as both tests pass through
    // the same screens.
    player.leaveShots({"151-entry", "152-guide-1", "152-guide-2", "152-guide-3", "153-clear"});
    reach("avatar-trial");
    player.watchProduction(Screen::EntryAvatarCheck, "151-entry");
    player.waitFor(Screen::AvatarCheck);
    hearGuide(3, "152");
    player.tap("button_normal_off");
    player.step(1);
    player.shot("152-normal");
    player.tap("try_purchase");
    player.waitFor(Screen::FittingRoom);
    player.tap("shop_avatar_button_gold");
    player.tap("wear_clothes");
    player.tap("物語の続きへ");
    player.watchProduction(Screen::AvatarClear, "153-clear");
    player.settle();
    ASSERT_THAT(completions(), SizeIs(1));
    // The completion names the chosen dress, and the normal one is 0. The story then goes on to a
    // step of its own, 2-2-normal, where the worn premium dress led to 2-2.
    EXPECT_EQ(completions()[0]["select_avatar"], 0);
    EXPECT_EQ(step(), "2-2-normal");
}

TEST_F(Gates, AnItemMakesUpForOnePointOfEleganceAndCompletesOnce) {
    own(kEleganceBook, 2);
    // One point below the 300 that pass, so the shortfall shown must be 300 - 299 = 1. One of the
    // two books is enough to fill it.
    reach("elegance", {{"elegance", 299}});
    player.watchProduction(Screen::EntryParaCheck, "155-entry");
    player.waitFor(Screen::ParaCheck);
    hearGuide(2, "156");
    player.shot("156-short");
    EXPECT_EQ(player.find(kEleganceShortfall).at(0)["text"], "1");
    useItem("parameter_up_item");
    // The gate clears as soon as the item has filled the gap, with no tap on the challenge button.
    // The single completion counted below comes from the use of the item.
    player.waitFor(Screen::ParaCheckClearPerformance);
    EXPECT_THAT(completions(), SizeIs(1));
}

TEST_F(Gates, ExactlyEnoughElegancePassesAndThePresentWaitsInTheBox) {
    player.leaveShots({"155-entry"});
    // The lowest value that passes: with 299 the gate shows a shortfall instead.
    reach("elegance", {{"elegance", 300}});
    player.watchProduction(Screen::EntryParaCheck, "155-entry");
    player.waitFor(Screen::ParaCheckClear);
    player.shot("157-met");
    // Counted before the completion. It is sent twice below, as the first answer is lost, and
    // still only one present may be added.
    const std::size_t presents = server.account()["presents"]["waiting"].size();
    server.fail("completeMission", "lose");
    player.tap("button_challenge_1");
    player.answer(kCancel);
    player.tap("button_challenge_1");
    player.watchProduction(Screen::ParaCheckClearPerformance, "158-clear");
    waitForPopup("彼からの贈り物", "158-present");
    player.tap(kOk);
    player.waitFor(Screen::TicketEnd);
    EXPECT_THAT(server.account()["presents"]["waiting"], SizeIs(presents + 1));
}

TEST_F(Gates, OnlyARouteWhoseDegreeIsReachedCanBeChosen) {
    // The two values lie on either side of the limit: 29 is one short for the first route, while
    // 30 is just enough for the second.
    reach("turning-point", {{"loveA", 29}, {"loveB", 30}});
    player.waitFor(Screen::EnterTurningPoint);
    // Ends the game in the middle of the entry. After the return the entry must play again from
    // the same gate.
    player.kill();
    resume();
    player.watchProduction(Screen::EnterTurningPoint, "160-entry");
    player.waitFor(Screen::TurningPoint);
    player.shot("161-route-a");
    player.tap("buttonselect_route");
    waitForPopup("story_button_up_item", "161-short");
    player.tap("choice_other_route");

    // Opens the balloon with the conditions. While it is open, neither the page button nor the
    // choice may act, so the first page stays and no popup comes. The second tap on the same
    // button closes it, and the same two taps then work.
    player.tap("clear_condition");
    player.tap("button_2_off");
    player.tap("buttonselect_route");
    player.step(1);
    player.shot("161-clear-status");
    EXPECT_TRUE(player.sees("button_1_on")) << "the open balloon holds the page";
    EXPECT_EQ(player.popups(), 0);
    player.tap("clear_condition");

    player.tap("button_2_off");
    player.tap("buttonselect_route");
    waitForPopup("choice_route_2", "161-route-b");
    player.tap("choice_route_2");
    player.watchProduction(Screen::TurningPointPerformance, "162-route-b");
    player.waitFor(Screen::TicketEnd);
    ASSERT_THAT(completions(), SizeIs(1));
    // The request names the route by number and the account by letter: 1 here becomes "b" there.
    EXPECT_EQ(completions()[0]["select_route"], 1);
    EXPECT_EQ(server.account()["story"]["route"], "b");
}

TEST_F(Gates, TheWayIntoTheEndingIsCompletedOnlyOnce) {
    reach("enter-ending");
    player.watchProduction(Screen::EnterNormalEnd, "163-entry");
    waitForPopup(kOk, "163-still");
    server.fail("nextTicket");
    player.tap(kOk);
    player.answer(kCancel);
    // The ending was completed before this point. From here on, the second tap may ask for the
    // ticket only and must not complete the ending again.
    server.forgetHistory();
    player.tap(kTap);
    player.settle();
    EXPECT_THAT(completions(), SizeIs(0));
    EXPECT_THAT(server.sent("nextTicket"), SizeIs(1));
}

TEST_F(Gates, TheFirstClearLeadsToTheNormalEndAndOnToTheSecretRoute) {
    reach("first-clear", {{"loveA", 90}, {"loveB", 90}});
    player.watchProduction(Screen::FirstClear, "167-first-clear");
    waitForPopup("key_open", "167-bonus");
    player.waitFor("key_lock");
    server.fail("nextTicket");
    player.tap(kOk);
    player.answer(kCancel);
    player.tap(kTap);
    player.waitFor(Screen::RouteEnd);
    EXPECT_THAT(completions(), SizeIs(1));
    dismissAppeal();
    player.shot("165-secret-open");
    player.tap("button_end_secret_1");
    player.settle();
    EXPECT_EQ(step(), "secret-ending");
}

TEST_F(Gates, ItemsOpenTheSecretRouteAndAFailedCompletionCostsNoFurtherOne) {
    player.leaveShots({"165-appeal"});
    own(kWhitePerfume, 4);
    reach("normal-end", {{"loveA", 75}, {"loveB", 75}});
    dismissAppeal();
    player.shot("165-normal-short");
    // One perfume takes ten off the shortfall, so three of them lead from 30 through 20 and 10 to
    // nothing. Waiting for the text in each round makes sure that the last item has counted before
    // the next is used.
    for (const int shortfall : {30, 20, 10}) {
        player.waitFor(std::to_string(shortfall) + "たりないぞ");
        // Armed only before the third item, because that one closes the gap and so sends the
        // completion.
        if (shortfall == 10) server.fail("completeMission");
        useItem("parameter_up_by_item");
    }
    player.answer(kCancel);
    // The gap is already filled, so this tap repeats the completion without using an item. Of the
    // four perfumes 4 - 3 = 1 must be left.
    player.tap("parameter_up_by_item");
    player.tap("button_end_secret_1");
    player.settle();
    EXPECT_EQ(step(), "secret-ending");
    EXPECT_EQ(server.account()["items"]["counts"][kWhitePerfume], 1);
}

TEST_F(Gates, TheHighestDegreeAfterTheSecretEndingBringsHisPresent) {
    own(kWhitePerfume, 1);
    reach("secret-end", {{"loveA", 95}, {"loveB", 95}});
    player.watchProduction(Screen::EnterSecretEnd, "164-entry");
    player.waitFor(Screen::RouteEnd);
    player.shot("165-secret-short");
    useItem("parameter_up_by_item");
    waitForPopup("彼からの贈り物", "165-present");
    player.tap(kOk);
    player.waitFor("アルバムに保存されました");
    player.tap(kOk);
    player.waitFor("secret_max_1_on_1");
    EXPECT_TRUE(player.sees("button_new_story"));
}

TEST_F(Gates, AFinishedRouteOffersANewLove) {
    player.leaveShots({"164-entry"});
    reach("secret-ending", {{"loveA", 100}, {"loveB", 100}});
    player.waitUntil(
        "the end of the route",
        [this] {
            // Checked before any tap, so that the loop does not tap on into the screen that the
            // test wants to watch from its start.
            if (player.screen() == Screen::EnterSecretEnd) return true;
            for (const char* button : {kOk, "mypage_button_story_continue"})
                if (player.isIdle() && player.sees(button)) player.tap(button);
            player.tapScreen();
            player.step(0.5);
            return false;
        },
        300);
    player.watchProduction(Screen::EnterSecretEnd, "164-entry");
    player.waitFor(Screen::RouteEnd);
    for (const char* reward : {"彼からの贈り物", "アルバムに保存されました"}) {
        player.waitFor(reward);
        player.tap(kOk);
    }
    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    hearGuide(1, "220");
    player.tap("titlebar_back");
    player.waitFor(Screen::RouteEnd);
    // The present and the album were announced on the first arrival. Coming back from the present
    // box must not announce them again.
    EXPECT_EQ(player.popups(), 0) << "the rewards are announced once";
    player.shot("165-new-love");
    for (const char* badge : {"normal_1_off", "secret_1_on", "secret_max_1_on_1"})
        EXPECT_TRUE(player.sees(badge)) << badge;
    player.tap("button_new_story");
    waitForPopup(kYes, "165-new-love-notice");
    player.tap(kYes);
    player.waitFor("最終確認");
    player.tap(kYes);
    waitForPopup(888, "165-new-love-presents");
    player.tap(888);
    player.waitFor(Screen::CharacterList);
    EXPECT_EQ(server.account()["profile"]["partner"], 15);
}

TEST_F(Gates, TheSecretRouteIsGivenUpForANewLoveWithoutCompletingTheEnding) {
    player.leaveShots({"165-appeal"});
    reach("normal-end", {{"loveA", 75}, {"loveB", 75}});
    dismissAppeal();
    player.tap("give_up_secret_1");
    waitForPopup("との恋を終わります", "165-give-up");
    player.tap(kYes);
    player.waitFor("新しい恋をはじめます");
    startNewLoveWithoutTheEnding();
}

TEST_F(Gates, HisPresentIsGivenUpForANewLoveAndNoLeavesTheEndingAsItWas) {
    player.leaveShots({"164-entry"});
    reach("secret-end", {{"loveA", 95}, {"loveB", 95}});
    player.watchProduction(Screen::EnterSecretEnd, "164-entry");
    player.waitFor(Screen::RouteEnd);
    player.tap("give_up_secret_max");
    waitForPopup("新しい恋をはじめます", "165-give-up-present");
    // The refusal must leave the player at the end of the route with the button still working, as
    // the second tap on it shows.
    player.tap("common_button_no");
    player.waitUntilGone("新しい恋をはじめます");
    EXPECT_EQ(player.screen(), Screen::RouteEnd);
    player.tap("give_up_secret_max");
    startNewLoveWithoutTheEnding();
}

TEST_F(Gates, BothRoutesAtTheirMaximumHaveAScreenOfTheirOwn) {
    player.leaveShots({"164-entry"});
    // Records an ending in the memories beforehand. With it there, the maximum reached below leads
    // on to the screen for both routes.
    server.patch({{"story", {{"memories", {{"1", {{"endings", {"b3"}}}}}}}}});
    own(kWhitePerfume, 1);
    reach("secret-end", {{"loveA", 95}, {"loveB", 95}});
    player.watchProduction(Screen::EnterSecretEnd, "164-entry");
    useItem("parameter_up_by_item");
    player.waitFor("アルバムに保存されました");
    player.tap(kOk);
    player.waitFor(Screen::BothFavorableMax);
    player.waitFor("彼からの贈り物");
    player.tap(kOk);
    player.step(2);
    player.shot("166-both-max");
    EXPECT_EQ(player.popups(), 0) << "the side story has been announced already";
    EXPECT_TRUE(player.sees("appeal_121_3_1"));
    EXPECT_TRUE(player.sees("今新しい恋を始めると"));
}

TEST_F(Gates, APartnerCanBeDecidedOnAgainAfterAFailure) {
    server.patch({{"story", {{"step", "new-partner"}}}, {"profile", {{"partner", 15}}}});
    player.goHome();
    player.open(Screen::CharacterList);
    reachPartnerConfirmation();
    server.fail("changeChara");
    player.tap(kDecide);
    player.answer(kCancel);
    player.tap(kDecide);
    player.waitUntilGone(kDecide);
    // The helper chose the button `character_list_4_on`, so the partner changes from 15 to 4 once
    // the second attempt succeeds.
    EXPECT_EQ(server.account()["profile"]["partner"], 4);
}

TEST_F(Gates, ThinkingAgainLeadsBackToThePartnerAndChangesNothing) {
    player.leaveShots({"150-confirm-partner"});
    server.patch({{"story", {{"step", "new-partner"}}}, {"profile", {{"partner", 15}}}});
    player.goHome();
    player.open(Screen::CharacterList);
    reachPartnerConfirmation();
    // Drops what was sent on the way to the question, so that the check below speaks only of the
    // tap on rethink.
    server.forgetHistory();
    player.tap("story_button_rethink");
    player.waitUntilGone(kDecide);
    player.waitUntil("the partner's page", [this] { return player.screen() != Screen::Story; });
    EXPECT_EQ(player.screen(), Screen::CharacterDetails);
    EXPECT_THAT(server.sent("changeChara"), testing::IsEmpty());
    EXPECT_EQ(server.account()["profile"]["partner"], 15);
}

TEST_F(Gates, TheGainOfATicketCountsUpOverThePartner) {
    player.goHome();
    const Json gain = {{"add_love_p_a", 3}, {"add_love_p_b", 4}, {"total_love_p_a", 23}, {"total_love_p_b", 44}};
    player.open(Screen::FavorableUp, {{"total_love_p_c", gain}});
    // The number shown is the sum of both totals after the gain: 23 + 44 = 67.
    player.waitFor("67");
    player.shot("168-favorable-up");
    EXPECT_TRUE(player.sees("para_up_b_1"));
    player.tap(kOk);
    player.waitFor(Screen::TicketEnd);
}

}  // namespace
}  // namespace journey
