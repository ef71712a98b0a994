/*
 * Plays through the item box as a player would and judges the outcome on the server. Apart from
 * the first test, which walks through the guide, tests seed the account with enterBox, choose a
 * category and move on by waiting for text or tapping pictures. profile and owned then read the
 * server's account, while the recorded requests show what the client asked for and what it held
 * back. goShopping and buy are the two halves of a purchase, with the quantity popup between them.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using namespace testing;

constexpr char kTicket[] = "10", kTea[] = "20", kMedal[] = "33", kStamp[] = "35", kPinkPerfume[] = "40";
constexpr char kInvitation[] = "60";
constexpr char kPlus[] = "number_input_plus", kUse[] = "shop_item_button_use", kYes[] = "common_button_yes";
constexpr char kBuy[] = "shop_item_button_purchase.png", kRowButton[] = "shop_item_button_purchase_1";
constexpr char kOk[] = "common_button_ok", kCancel[] = "common_button_cancel", kClose[] = "common_button_close";
// choose puts these values into picture names, so their order is fixed by the buttons:
// kQueenDegree counts up to 6 and taps "shop_item_button_6.png". A new entry in the middle would
// shift every later category onto another button.
enum Category {
    kTickets = 1,
    kStamina,
    kStorage,
    kPartner,
    kElegance,
    kQueenDegree,
    kGachaPoints,
    kMedals,
    kBeauty,
    kOther
};

class Items : public Journey {
protected:
    // The account and the settings must be in place before goHome, because the tests tap straight
    // away on what they bring up. Opening the stream replaces the whole settings file, and the
    // temporary stream is closed at the end of its statement, so the file is complete before the
    // game goes on.
    void enterBox(const Json& profile, const Json& counts) {
        server.patch({{"profile", profile}, {"items", {{"counts", counts}}}});
        std::ofstream(player.dataFolder() / "settings.json") << Json{{"item_top_first_access", true}};
        player.goHome();
        player.open(Screen::ItemBoxTop);
    }

    void choose(Category category) { player.tap("shop_item_button_" + std::to_string(category) + ".png"); }

    void look(const Target& target, const std::string& shot) {
        player.waitFor(target);
        player.step(1);
        player.shot("41-" + shot);
    }

    /// From the notice that none is owned to the quantity popup of the first item on sale.
    void goShopping(Category category) {
        choose(category);
        player.tap(kYes);
        player.tap(Target(kRowButton).nth(0));
    }

    void buy() {
        player.tap(kBuy);
        player.tap(kYes);
    }

    int profile(const char* key) { return server.account()["profile"][key]; }
    // An item without an entry counts as 0, so a used-up item and one never held look the same
    // here.
    int owned(const char* itemId) { return server.account()["items"]["counts"].value(itemId, 0); }
};

TEST_F(Items, TheFirstVisitHasAGuideAndEveryPageLeadsBack) {
    player.goHome();
    player.open(Screen::RoomOtherItems);
    player.shot("42-other-items");
    player.open(Screen::RoomEventOtherItems);
    player.shot("43-event-other-items");
    player.back();
    player.waitFor(Screen::RoomOtherItems);
    player.command("open 41");
    for (const char* shot : {"41-guide-1", "41-guide-2"}) {
        player.step(6);
        player.shot(shot);
        player.tapScreen();
    }
    look("アイテムボックス", "box");
    player.tap("titlebar_back");
    player.waitFor(Screen::RoomOtherItems);
}

TEST_F(Items, TicketsAreBoughtAndUsedOnceThoughTheAnswersAreLost) {
    // With 250 points and a price of 100, two tickets can be paid for and a third cannot.
    enterBox({{"tickets", 0}, {"points", 250}}, {{kTicket, 0}});
    choose(kTickets);
    look("購入確認", "not-found");
    player.tap(kYes);
    look("ストーリーチケット購入", "ticket-list");
    player.tap(Target(kRowButton).nth(1));
    player.tap(kBuy);
    look("ジュエルが足りません", "too-few-jewels");
    // The shortage is noticed in the client, before any purchase is sent.
    EXPECT_THAT(server.sent("buyItem"), IsEmpty());
    player.tap("common_button_back");
    player.tap(kCancel);

    player.tap(Target(kRowButton).nth(0));
    player.tap(kPlus);
    player.tap(kPlus);  // The jewels pay for two only.
    look("アイテムの購入数選択", "quantity");
    player.tap(kBuy);
    look("物語チケット x 2", "confirm");
    // The purchase is repeated after its answer is lost, and the use below likewise; the totals at
    // the end show that neither counted twice.
    server.fail("buyItem", "lose");
    player.tap(kYes);
    player.answer("再試行");
    look("購入完了", "purchased");
    EXPECT_EQ(player.popups(), 1);
    server.fail("useItem", "lose");
    player.tap(kUse);
    player.answer("再試行");
    look("使用完了！", "ticket-result");
    // 250 - 2 x 100 = 50. A second charge for the repeated request would not fit this sum.
    EXPECT_EQ(profile("points"), 50);
    EXPECT_EQ(profile("tickets"), 2);
    EXPECT_EQ(owned(kTicket), 0);
    player.tap("read_story");
    player.waitFor(Screen::Story);
}

TEST_F(Items, OnlyTheLastStaminaItemMayPassTheLimit) {
    // One tea adds 50. Of three, the first two would already bring 30 to 130, so the third has no
    // room left, while 100 is refused in the test after this one.
    enterBox({{"stamina", 30}}, {{kTea, 3}, {"21", 1}});
    choose(kStamina);
    player.tap(kPlus);
    player.tap(kPlus);
    player.tap(kUse);
    look("アイテムを使用します", "too-many");
    EXPECT_THAT(server.sent("useItem"), IsEmpty());

    // Choosing another item starts again at one.
    player.tap(Target(1));
    player.waitFor("王宮のティーセット");
    player.tap(Target(0));
    look("薔薇の紅茶", "stamina");
    player.tap(kUse);
    look("使用完了！", "stamina-result");
    EXPECT_TRUE(player.sees("30") && player.sees("80"));
    EXPECT_EQ(profile("stamina"), 80);
    // 3 - 1 = 2: the count raised before the change of item did not survive it.
    EXPECT_EQ(owned(kTea), 2);
}

TEST_F(Items, ARefusalIsExplainedAndLeavesThePopupOpen) {
    enterBox({{"stamina", 30}}, {{kTea, 1}});
    choose(kStamina);
    // Raised behind the client's back once the popup is open, so the refusal has to come after the
    // tap on use.
    server.patch({{"profile", {{"stamina", 100}}}});
    player.tap(kUse);
    look("これ以上は使用できません。", "caution");
    player.tap(kOk);
    // This tap finds its button only if the item's popup is still there beneath the caution.
    player.tap(kCancel);
    EXPECT_EQ(owned(kTea), 1);
}

TEST_F(Items, ALovePreviewIsUndoneHoweverItsPopupCloses) {
    enterBox({{"loveA", 21}, {"loveB", 42}}, Json::object());
    choose(kQueenDegree);
    player.tap(kYes);
    player.tap("プリティ\nクイーン秘薬");
    look("紅薔薇の香水", "queen-list");
    player.tap(Target(kRowButton).nth(0));
    buy();
    look("26", "queen-purchased");
    player.tap(kClose);

    choose(kQueenDegree);
    look("アイテムを使用します", "queen-use");
    // The perfume adds 5 to 21. Had the preview in the purchase popup been left in place, this
    // second one would start from 26 and show 31.
    EXPECT_TRUE(player.sees("26"));
    player.tap(kUse);
    look("プリティクイーン度が5", "queen-result");
    EXPECT_EQ(profile("loveA"), 26);
    EXPECT_EQ(owned(kPinkPerfume), 0);
}

TEST_F(Items, StorageGrowsWithItsPurchase) {
    enterBox(Json::object(), Json::object());
    const int before = profile("gardenLimit");
    choose(kStorage);
    look("注意事項", "storage-notice");
    player.tap(kOk);
    player.tap(kYes);
    player.tap("お庭");
    // One tap on plus makes the quantity 2, hence the growth by 2 checked below.
    player.tap(kPlus);
    look("庭アバター保存枠", "storage-quantity");
    buy();
    look("お庭の保存枠が2増えました！", "storage-result");
    EXPECT_EQ(profile("gardenLimit"), before + 2);
}

TEST_F(Items, MedalsAndKeysAreKeptForTheirOwnScreens) {
    // A lived-in account holds a few medals.
    enterBox(Json::object(), {{kMedal, 0}});
    goShopping(kMedals);
    buy();
    look("購入完了", "medal-purchased");
    player.tap(kClose);
    choose(kMedals);
    look("アイテムを使用します", "medal");
    player.tap(kClose);
    // Opening and closing the medal's popup must not spend the one just bought.
    EXPECT_EQ(owned(kMedal), 1);

    choose(kPartner);
    player.tap(kYes);
    buy();
    look("購入完了", "key-purchased");
    player.tap(kYes);
    player.waitFor(Screen::CharacterList);
    // The history is not cleared in this test, so this covers the medal as well as the key.
    EXPECT_THAT(server.sent("useItem"), IsEmpty());
}

TEST_F(Items, AStampItemIsGrantedInTheBox) {
    // The other two items share the category. The test uses what is shown without choosing, so the
    // stamp has to come up first.
    enterBox(Json::object(), {{kStamp, 1}, {"52", 1}, {"60", 1}});
    choose(kOther);
    look("思い出のスタンプ", "other");
    server.forgetHistory();
    player.tap(kUse);
    // The history was cleared just before the tap, so exactly one grant belongs to it.
    player.waitUntil("the grant", [this] { return server.sent("grantLoginstamp").size() == 1; });
    EXPECT_EQ(owned(kStamp), 0);
}

TEST_F(Items, ACampaignItemLeadsToItsCampaign) {
    enterBox(Json::object(), {{kInvitation, 1}});
    // Before My Page's first refresh, nothing has named the campaign's page yet.
    choose(kOther);
    player.tap(kUse);
    look("使用完了！", "campaign-item");
    EXPECT_EQ(owned(kInvitation), 0);
    player.tap("campaign_button");
    player.waitFor(Screen::CampaignTop);
}

TEST_F(Items, EventItemsWaitUntilThePlayerHasEnteredTheEvent) {
    // With no entries the player has not joined the event, which is what must hold both items
    // back.
    server.patch({{"scenarioEvents", {{"entries", Json::array()}}}});
    enterBox(Json::object(), {{"50", 2}, {"52", 1}});
    choose(kBeauty);
    look("夜会の美容液", "beauty");
    EXPECT_FALSE(player.sees(Target(1017)));  // The bar of the beauty that it would add.
    player.tap(kUse);
    player.tap(kCancel);
    choose(kOther);
    look("ときめきの宝珠", "fever");
    player.tap(kUse);
    // Gives a wrongly sent request time to go out before its absence is checked.
    player.step(1);
    EXPECT_THAT(server.sent("useItem"), IsEmpty());
}

TEST_F(Items, QueenDegreeItemsComeAheadOfTheirRoyalTwinAndRaiseTheirOwnLove) {
    enterBox({{"loveA", 20}, {"loveB", 20}}, {{"39", 1}, {kPinkPerfume, 1}, {"42", 1}, {"43", 1}});
    choose(kQueenDegree);
    look("紅薔薇の香水", "queen-first");
    // The second page holds the last, the royal bouquet.
    for (const auto& [index, name] : {std::pair{1, "青薔薇の香水"}, {2, "紅薔薇の花束"}}) {
        player.tap(Target(index));
        player.waitFor(name);
    }
    // The loop ends on index 2, so this uses the red rose bouquet, which raises loveA by 15, from
    // 20 to 35, and leaves loveB alone.
    player.tap(kUse);
    player.waitFor("使用完了！");
    EXPECT_EQ(profile("loveA"), 35);
    EXPECT_EQ(profile("loveB"), 20);
}

}  // namespace
}  // namespace journey
