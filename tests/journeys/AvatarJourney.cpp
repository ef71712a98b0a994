/*
 * Plays the closet, the garden and the fitting room through taps, and checks them by the pictures
 * and texts on the screen and by the server's account. The fixture sets the owned items first. A
 * test then begins with start(), which marks the guides as seen, or with player.goHome() alone,
 * where the guides of a first visit still come. What counts as saved is read from server.sent()
 * and wardrobe(), not just from the screen, and server.fail() provides the failed request after
 * which the player tries again.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using namespace testing;

constexpr char kBackButton[] = "titlebar_back";
constexpr char kSave[] = "avatar_button_change_clothes";
constexpr char kSubmenu[] = "avatar_submenu_button_submenu";
constexpr char kBuyWithPoints[] = "shop_avatar_button_point";
constexpr char kBuyWithGold[] = "shop_avatar_button_gold";
constexpr char kCancel[] = "キャンセル";
constexpr int kApron = 10501, kRoseDress = 10502, kStarDress = 10506, kDewShoes = 10602, kRoseTree = 11102;
constexpr int kLeonhardtsUniform = 11401;

class Avatars : public Journey {
protected:
    Avatars() { own({kRoseTree, 10703, kRoseDress}); }

    // Builds the whole list anew from the eight basic items, so own({kKeepsake}) names none of the
    // three extras that the constructor gave.
    void own(std::initializer_list<int> items) {
        Json owned = {10101, 10201, 10301, 10401, kApron, 10601, 10801, 11001};
        for (const int item : items) owned.push_back(item);
        server.patch({{"wardrobe", {{"owned", owned}}}});
    }

    /// With the garden open, and without the guides of a first visit.
    void start() {
        Json settings;
        for (const char* key : {"gacha_first_access", "room_top_first_access", "room_avatar_first_access",
                                "room_avatar_menu_access", "room_garden_first_access", "room_garden_menu_access"}) {
            settings[key] = true;
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before goHome() goes on.
        std::ofstream(player.dataFolder() / "settings.json") << settings;
        player.goHome();
    }

    void open(Screen screen, const Json& arguments = Json::object()) {
        player.open(screen, arguments);
        player.step(3);
    }

    // Waits for the target and then lets the screen run on a little, so that the picture is not
    // taken in the middle of a movement.
    void look(const Target& target, const std::string& shot) {
        player.waitFor(target);
        player.step(1);
        player.shot(shot);
    }

    // Each step of the guide gets time to play out before the tap that leads on. Just the last
    // step is shot, before the tap that ends the guide.
    void readGuide(int steps, const std::string& shot) {
        for (int step = 1; step <= steps; ++step) {
            player.step(5);
            if (step == steps) player.shot(shot);
            player.tapScreen();
        }
        player.step(1);
    }

    // Reads the server's account, so it shows what was saved and not what is only tried on. The
    // list is "owned", "room" or "garden".
    std::vector<int> wardrobe(const char* list) { return server.account()["wardrobe"][list]; }
    // kRoseDress becomes 105020.png, a narrower match than the bare id that the taps use.
    bool wears(int itemId) { return player.sees(std::to_string(itemId) + "0.png"); }
};

TEST_F(Avatars, ADressIsPutOnAndSavedAndIsStillWornAfterARestart) {
    player.goHome();
    player.open(Screen::RoomTop);
    readGuide(3, "040-guide");
    // This test goes without start(), so the garden is not open yet and only the room's closet is
    // offered.
    EXPECT_FALSE(player.sees("closet_garden"));
    player.tap("closet_room");
    player.waitFor(Screen::AvatarChange);
    readGuide(1, "044-guide");
    player.tap(kRoseDress);
    look(kRoseDress, "044-closet");
    EXPECT_TRUE(wears(kRoseDress));
    EXPECT_FALSE(wears(kApron));

    player.tap(kBackButton);
    look("編集データを破棄しますか？", "044-unsaved");
    // Declining keeps the closet open with the dress still on, which the save below needs.
    player.tap("common_button_no");
    // The first save fails and its retry is cancelled: the dress must stay on, so that the second
    // tap on the save button can still send it.
    server.fail("changeAvatar");
    player.tap(kSave);
    player.answer(kCancel);
    EXPECT_TRUE(wears(kRoseDress));
    player.tap(kSave);
    look("着替え完了", "044-saved");
    // Type 1 is the room's avatar; a save of the garden sends 2.
    EXPECT_EQ(server.sent("changeAvatar").back()["avatar_type"], 1);
    player.tap("back_room");
    player.waitFor(Screen::RoomTop);
    player.tap("closet_room");
    player.waitFor(Screen::AvatarChange);

    player.goHome();
    open(Screen::AvatarChange);
    EXPECT_TRUE(wears(kRoseDress));
}

TEST_F(Avatars, TheGardenAndItsSubmenuAreExplainedInTwoStepsEach) {
    player.goHome();
    player.open(Screen::AvatarChange, {{"initWithGarden", true}});
    readGuide(2, "044-garden-guide");
    player.tap(kSubmenu);
    readGuide(2, "044-submenu-guide");
    player.tap("お庭で会う");
    player.waitFor("どの彼とお庭で会う？");
}

TEST_F(Avatars, ADiscardDoesNotSaveTheGardenWithoutThePickedPartner) {
    start();
    open(Screen::AvatarChange, {{"willShowChangePrice", true}, {"princeId", 1}});
    player.tap("決定");
    player.tap("アバター一覧");
    look("discard_on", "044-garden-list");
    player.tap(kRoseTree);
    player.waitFor("薔薇の木");
    for (const char* button : {"discard_on", "捨てる", "common_button_yes", "common_button_ok"}) player.tap(button);
    // No save button is tapped, yet after the discard the account must hold the uniform and the
    // partner. A discard that saved the garden without him would lose both.
    EXPECT_THAT(wardrobe("garden"), Contains(kLeonhardtsUniform));
    EXPECT_EQ(server.account()["wardrobe"]["gardenPartner"], 1);
}

TEST_F(Avatars, DiscardingAKeepsakeBringsAWarningAtBothQuestions) {
    constexpr int kKeepsake = 10521;
    constexpr char kWarning[] = "ショップでは手に入らない";
    own({kKeepsake});
    start();
    open(Screen::AvatarChange);
    player.tap("avatar_submenu_button_submenu");
    player.step(1);
    player.tap("アバター一覧");
    player.step(2);
    player.tap(kKeepsake);
    player.tap("discard_on");
    look(kWarning, "044-discard-keepsake");
    player.tap("捨てる");
    look("common_button_yes", "044-discard-keepsake-again");
    // The first question still stands beneath the second, so the warning is found twice; a single
    // hit would mean that one of them lacks it.
    EXPECT_THAT(player.find(kWarning), SizeIs(2));
}

TEST_F(Avatars, APartnerStandsInTheGardenOnlyOnceHeIsSaved) {
    start();
    player.open(Screen::RoomTop);
    player.shot("040-room");
    player.tap("closet_garden");
    player.waitFor(Screen::AvatarChange);
    player.step(3);
    const auto pickLeonhardt = [&] {
        // The submenu may still be open from before, so its button is tapped only when the entry
        // is not in sight.
        if (!player.sees("お庭で会う")) player.tap(kSubmenu);
        look("お庭で会う", "044-submenu");
        player.tap("お庭で会う");
        player.tap("caracter_common_icon_4");
        // Replaces the choice made just before. The dot ends the number, so that icon 1 cannot
        // match a longer one such as 10.
        player.tap("caracter_common_icon_1.");
        look("avatar_garden_icon_select", "044-partner");
        player.tap("決定");
        EXPECT_TRUE(wears(kLeonhardtsUniform));
    };

    pickLeonhardt();
    player.tap("avatar_button_room");
    // Confirms leaving the garden with the partner unsaved, which is why he has to be picked again
    // further down.
    player.tap("common_button_yes");
    player.waitFor("部屋アバター");
    player.tap(kRoseDress);
    player.tap(kSave);
    player.tap("back_change_clothes");
    // The room's save must not carry the partner who was picked and dropped in the garden.
    EXPECT_FALSE(server.sent("changeAvatar").back().contains("chara_id"));

    player.tap("avatar_button_garden");
    player.waitFor("庭アバター");
    pickLeonhardt();
    player.tap(kSave);
    player.waitFor("着替え完了");
    EXPECT_EQ(server.sent("changeAvatar").back()["avatar_type"], 2);
    EXPECT_EQ(server.sent("changeAvatar").back()["chara_id"], 1);
    // The rose dress was saved in the room, but both avatars wear it, so the garden's list holds
    // it beside the uniform.
    EXPECT_THAT(wardrobe("garden"), IsSupersetOf({kLeonhardtsUniform, kRoseDress}));
}

TEST_F(Avatars, ARoomSavedFromTheGardensListLeavesTheGardensPartnerAlone) {
    start();
    open(Screen::AvatarChange, {{"initWithGarden", true}});
    player.tap(kSubmenu);
    player.tap("お庭で会う");
    player.tap("caracter_common_icon_1.");
    player.tap("決定");
    EXPECT_TRUE(wears(kLeonhardtsUniform));

    // A dress that both avatars wear is put on from the garden's list, which leads to the room.
    if (!player.sees("アバター一覧")) player.tap(kSubmenu);
    player.tap("アバター一覧");
    player.waitFor(kRoseDress);
    player.tap(kRoseDress);
    player.tap("wear_on");
    player.waitFor("部屋アバター");
    player.tap(kSave);
    player.waitFor("着替え完了");
    EXPECT_EQ(server.sent("changeAvatar").back()["avatar_type"], 1);
    EXPECT_FALSE(server.sent("changeAvatar").back().contains("chara_id"));
    // -1 means no partner. He was picked in the garden but never saved there, so the room's save
    // must leave both the partner and his uniform out, while the shared dress reaches the garden's
    // list.
    EXPECT_EQ(server.account()["wardrobe"]["gardenPartner"], -1);
    EXPECT_THAT(wardrobe("garden"), AllOf(Contains(kRoseDress), Not(Contains(kLeonhardtsUniform))));
}

TEST_F(Avatars, TheClosetIsFilteredAndAnUnwornItemIsDiscardedFromTheList) {
    start();
    open(Screen::AvatarChange);
    // A drag over no distance for 1.5 is a long press, which opens the item's details instead of
    // putting it on.
    player.drag(kRoseDress, 0, 0, 1.5);
    look("魅力値 30", "044-details");
    player.tap("common_button_back");
    player.tap("カテゴリ");
    player.tap("衣装");
    player.tap("ドレス");
    look("決定", "044-category");
    player.tap("決定");
    // Item 10703 is owned but is no dress, so its disappearance shows that the filter works.
    player.waitUntilGone(10703);

    player.tap(kSubmenu);
    player.tap("アバター一覧");
    look("薔薇色のデイドレス", "044-list");
    // Both places that show the count start from 9, so that the two hits for 8 further down prove
    // that each was updated.
    EXPECT_THAT(player.find("9/50"), SizeIs(2));
    player.tap("discard_on");
    look("捨てる", "044-discard");
    player.tap("捨てる");
    look("common_button_yes", "044-discard-again");
    player.tap("common_button_yes");
    look("アバターを捨てました", "044-discarded");
    player.tap("common_button_ok");
    // The whole discard, with its two questions, may send one request.
    EXPECT_THAT(server.sent("changeAvatar"), SizeIs(1));
    EXPECT_THAT(wardrobe("owned"), Not(Contains(kRoseDress)));
    EXPECT_TRUE(player.sees("花売りのエプロンドレス"));
    EXPECT_TRUE(player.sees("discard_off"));
    EXPECT_TRUE(player.sees("remove_off"));
    // The list's count and the plate's beneath it follow the discard.
    EXPECT_THAT(player.find("8/50"), SizeIs(2));

    player.tap(kBackButton);
    player.waitFor("部屋アバター");
    EXPECT_FALSE(player.sees(kRoseDress));
    EXPECT_TRUE(player.sees("8/50"));
}

TEST_F(Avatars, AnItemIsBoughtWithTheLastPointsAndWorn) {
    // Exactly the price of the dress, so the purchase must go through and leave 0.
    server.patch({{"profile", {{"points", 300}}}});
    start();
    open(Screen::FittingRoom, {{"item_id", kStarDress}});
    look("試着中", "091-offer");
    server.fail("buyItem");
    player.tap(kBuyWithPoints);
    player.answer(kCancel);
    // A failed purchase that is then cancelled must cost nothing, or the second try could not be
    // paid.
    EXPECT_EQ(server.account()["profile"]["points"], 300);
    player.tap(kBuyWithPoints);
    look("300 → 0", "091-bought");
    player.tap("wear_clothes");
    look("を着用しました", "091-worn");
    // The way on to the story belongs to a visit from a gate, and this one was opened with an item
    // alone.
    EXPECT_FALSE(player.sees("物語の続きへ"));
    player.tap("common_button_back");
    EXPECT_THAT(wardrobe("room"), Contains(kStarDress));

    player.tap("カテゴリ");
    player.tap("衣装");
    player.tap("ドレス");
    player.tap("決定");
    player.tap("並び替え");
    player.tap("古い順");
    player.tap("決定");
    look("common_icon_purchase", "091-fitting-room");
    // The player owns the rose dress from the constructor on, so tapping it must bring up no offer
    // to buy.
    player.tap(kRoseDress);
    player.step(1);
    EXPECT_EQ(player.popups(), 0);
}

TEST_F(Avatars, AnItemTriedFromTheListAsTheRoomIsLeftOffersNothingOverTheNextScreen) {
    start();
    open(Screen::FittingRoom, {{"item_id", kDewShoes}});
    player.tap("common_button_close");
    player.tap("button_list_on");
    player.tap("104011");
    player.tap("試着");
    // Left as soon as the list has gone, while it still hands the item over to the room: the back key closes
    // only the list while that slides out.
    player.waitUntilGone("shop_avatar_background_list");
    player.command("back");
    player.waitFor(Screen::MyPage);
    player.step(2);
    EXPECT_EQ(player.popups(), 0) << player.describeScreen();
}

TEST_F(Avatars, WhatCannotBePaidOrStoredIsNotBought) {
    // One account brings up each refusal: too little gold, too few points, and a garden whose
    // limit of 2 is already used up.
    server.patch({{"profile", {{"points", 149}, {"gold", 1999}, {"gardenLimit", 2}}}});
    start();
    open(Screen::FittingRoom, {{"item_id", kDewShoes}});
    player.tap(kBuyWithGold);
    look("ブランが足りません", "091-no-gold");
    player.tap(kBuyWithPoints);
    look("ジュエルが足りません", "091-no-points");
    player.tap("common_button_back");
    player.tap("common_button_close");
    // Closing the offer also takes off the shoes that were only tried on.
    EXPECT_FALSE(wears(kDewShoes));

    player.tap("button_list_on");
    look("試着", "091-all-items");
    player.tap("試着");
    player.waitFor("試着中");
    player.tap("common_button_close");
    player.tap(kBackButton);
    player.settle();

    open(Screen::FittingRoom, {{"item_id", 11101}});
    player.tap(kBuyWithPoints);
    look("いっぱいです", "091-storage-full");
    player.tap("ルームへ");
    player.waitFor(Screen::RoomTop);
    // Each refusal is decided before the server is asked, so no purchase may be on record, not
    // even a rejected one.
    EXPECT_THAT(server.sent("buyItem"), IsEmpty());
}

TEST_F(Avatars, AGatesItemStaysOnWhenItsSaveIsTriedAgain) {
    start();
    // The dress is already owned, so the gate offers to wear it and not to buy it.
    open(Screen::FittingRoom, {{"item_id", kRoseDress}, {"layer_type", 1}, {"mission_id", 118}});
    server.fail("changeAvatar");
    look("着る", "091-gate");
    player.tap("着る");
    player.answer(kCancel);
    // Works only if the failed save left the dress on; the same button then sends it again and
    // leads on to the story.
    player.tap("着る");
    look("物語の続きへ", "091-gate-worn");
    EXPECT_THAT(wardrobe("room"), Contains(kRoseDress));
}

TEST_F(Avatars, TheMakeUpStepSendsTheChosenLooks) {
    std::ifstream file(test::buildFolder() / "content/server/masters/tutorial/json/avatar_change.json");
    start();
    // The screen gets its arguments from the tutorial's own master file in the build folder, so
    // the content has to be built before this test runs.
    open(Screen::DefaultAvatarsChange, Json::parse(file));
    look("common_button_ok", "251-opening");
    player.tap("common_button_ok");
    player.tap("button_hiar");
    player.tap(10403);
    look(10403, "251-make-up");
    player.tap(kSave);
    // Turns down the first confirmation, so the looks must survive the way back and a second save.
    player.tap("button_think");
    player.tap(kSave);
    look("身だしなみを整えました", "251-confirm");
    server.fail("changeAvatar");
    player.tap("common_button_ok");
    player.answer(kCancel);
    // The first entry is the request that was made to fail; it still shows what the game sent.
    // Only 10403 was picked by its number here, but 10202 and 10302 must go along with it.
    const Json items = server.sent("changeAvatar").at(0)["item_list"];
    for (const int itemId : {10202, 10302, 10403}) EXPECT_THAT(items, Contains(Json{{"item_mst_id", itemId}}));
}

}  // namespace
}  // namespace journey
