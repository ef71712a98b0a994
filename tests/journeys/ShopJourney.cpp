/*
 * Buys items, clothes and whole sets through the screens a player would use, then compares two
 * sides: what the server's account holds and what the screen shows. Points, stock or bought sets
 * are patched into the account first, and the client's settings file, where a test writes one, is
 * written before the game goes home. Shop holds the way in and the account readers, and the two
 * sale fixtures inherit them. Prices are checked as a difference from the patched points, so a
 * purchase charged twice fails the test.
 */
#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using namespace testing;

// Text rather than a number, because the account's counts are keyed by the item id as a string.
constexpr char kTea[] = "20";
constexpr int kTeaPrice = 60;
constexpr char kShopButton[] = "common_global_navigation_button_shop";
constexpr char kItemDoor[] = "shop_top_button_item", kAvatarDoor[] = "shop_top_button_avatar";
constexpr char kPlus[] = "number_input_plus", kBuy[] = "shop_item_button_purchase.png";
constexpr char kYes[] = "common_button_yes", kOk[] = "common_button_ok", kClose[] = "common_button_close";
constexpr char kRowButton[] = "shop_item_button_purchase_1", kBack[] = "common_button_titlebar_back";

// The readers below ask the server for the account on every call, so an expectation sees the state
// of that moment and not what the client believes.
class Shop : public Journey {
protected:
    void enterShop() {
        player.goHome();
        player.tap(kShopButton);
        player.waitFor(Screen::Shop);
        player.settle();
        player.step(2);  // The doors answer once they have slid in.
    }
    /// Skips the first visit's guide.
    void knowTheShop() { std::ofstream(player.dataFolder() / "settings.json") << Json{{"shop_first_access", true}}; }
    int profile(const char* key) { return server.account()["profile"][key]; }
    // An item that the counts don't list reads as 0, the same as one that has been used up.
    int owned(const char* itemId) { return server.account()["items"]["counts"].value(itemId, 0); }
};

TEST_F(Shop, TheFirstVisitIsGuidedAndTwoTeasAreBought) {
    // Starting the tea at 0 makes the later count exact: what is owned at the end is what was
    // bought here.
    server.patch({{"profile", {{"points", 1000}}}, {"items", {{"counts", {{kTea, 0}}}}}});
    // Unlike knowTheShop(), this leaves shop_first_access out, so the shop's guide still speaks,
    // while the item page's flag is set and its guide stays out of the way.
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"item_top_first_access", true}};
    enterShop();
    player.shot("90-guide");
    EXPECT_TRUE(player.sees("王宮御用達のショップだ。衣装もアイテムもここで揃う。"));
    player.hearGuide();
    player.shot("90-top");
    // The back button tells the pages apart: the shop's front page has none, the page behind a
    // door has one, and it is gone again after the way back.
    EXPECT_FALSE(player.sees(kBack));

    player.tap(kItemDoor);
    player.step(1);
    player.shot("90-items");
    EXPECT_TRUE(player.sees(kBack));
    player.tap("shop_item_button_2.png");
    player.tap(Target(kRowButton).nth(0));
    // The amount starts at one, so a single press makes it two: 1000 - 2 × 60 = 880 points must be
    // left, and two teas owned.
    player.tap(kPlus);
    player.tap(kBuy);
    player.tap(kYes);
    player.waitFor("購入完了");
    EXPECT_EQ(profile("points"), 1000 - 2 * kTeaPrice);
    EXPECT_EQ(owned(kTea), 2);
    player.tap(kClose);
    player.settle();

    player.tap(kBack);
    player.step(1);
    EXPECT_FALSE(player.sees(kBack));
    // The item box must agree with the server, so the tea is looked up there as well, under the
    // same tab picture as in the shop.
    player.openItemBox();
    player.tap("shop_item_button_2.png");
    player.waitFor("薔薇の紅茶");
    EXPECT_TRUE(player.sees("所持数 2"));
}

TEST_F(Shop, ATopSellerTriedOnAndBoughtIsMarkedInBothTabs) {
    constexpr int kCoronationRobe = 10512;
    server.patch({{"profile", {{"points", 1000}}}});
    knowTheShop();
    enterShop();
    player.tap(kAvatarDoor);
    player.step(1);
    player.shot("90-avatars");
    // A top seller that is also new shows among the new arrivals too, and again on a later page when it has three rows.
    const int places = static_cast<int>(player.find(kCoronationRobe).size());
    // With a single place the loop further down would say nothing about the second tab, so the
    // test stops here instead of passing on too little.
    ASSERT_GE(places, 2);

    player.tap(Target(kCoronationRobe).nth(0));
    player.waitFor("アバター試着・確認");
    player.step(1);
    player.shot("90-try-on");
    EXPECT_TRUE(player.sees("魅力：150"));
    player.tap("shop_avatar_button_try_purchase");
    player.waitFor(Screen::FittingRoom);
    player.settle();
    player.tap("shop_avatar_button_point");
    // The popup previews the balance before and after the purchase; the robe costs 500 of the 1000
    // points.
    player.waitFor("1000 → 500");
    player.tap("common_button_close.png");
    player.settle();
    // Whether one more popup follows the purchase is left open, so it is closed only when there is
    // one. The wait after it makes sure that the tap on the back button meets the page and not a
    // popup.
    if (player.popups() > 0) player.tap("common_button_close_popup");
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });
    player.tap(kBack);
    player.waitFor(Screen::Shop);
    player.settle();
    player.shot("90-avatars-bought");
    EXPECT_THAT(server.account()["wardrobe"]["owned"], Contains(kCoronationRobe));

    // Every place that showed the robe before the purchase is tapped again. Now that it is owned,
    // none of them may open the try-on popup.
    for (int place = 0; place < places; ++place) {
        player.tap(Target(kCoronationRobe).nth(place));
        player.settle();
        EXPECT_EQ(player.popups(), 0);
    }
    // A minimum and not an exact number, since other avatars on the page may be owned as well.
    EXPECT_THAT(player.find("common_icon_purchase"), SizeIs(Ge(places)));

    // The whole collection is tried on from the fitting room itself.
    player.tap("shop_avatar_button_all");
    // This time nothing is bought. Leaving the fitting room must lead to the avatar page it was
    // opened from, which the back button proves, as the shop's front page has none.
    player.waitFor(Screen::FittingRoom);
    player.settle();
    player.tap(kBack);
    player.waitFor(Screen::Shop);
    player.settle();
    EXPECT_TRUE(player.sees(kBack)) << "back on the avatar page";

    // The shop is a root: the back key leads home from any of its pages.
    player.back();
    player.waitFor(Screen::MyPage);
}

TEST_F(Shop, AStampBoughtAndUsedOnTheItemPageIsPressedThere) {
    // The count starts at 0 and ends at 0, so the last check holds only if the one stamp bought
    // here has also been used.
    server.patch({{"profile", {{"points", 1000}}}, {"items", {{"counts", {{"35", 0}}}}}});
    knowTheShop();
    enterShop();
    player.step(30);  // The background refresh tells how many stamps are left to press.
    player.tap(kItemDoor);
    player.step(1);
    player.tap("shop_item_button_10.png");
    player.tap(Target(kRowButton).nth(0));
    player.tap(kBuy);
    player.tap(kYes);
    player.waitFor("購入完了");
    // One stamp was bought, without a press of plus, and none may be left at the end, so this
    // press has to select exactly that one.
    player.tap(kPlus);
    player.tap("shop_item_button_use");
    // Waits for the request to arrive at the server and not for a change on screen, so that the
    // tapping below begins after the grant was asked for.
    player.waitUntil("the grant", [&] { return !server.sent("grantLoginstamp").empty(); });
    // The stamp is pressed over the shop, whose frame steps aside for it.
    player.tapScreenUntil("2日目ログインボーナス特典");
    player.step(3);
    player.shot("90-stamp-reward");
    player.tap(kOk);
    // The reward's popup has to be gone before the screen is judged: the player must be back on
    // the item page, not on the shop's front page.
    player.waitUntil("the popup's end", [&] { return player.popups() == 0; });
    player.settle();
    EXPECT_EQ(player.screen(), Screen::Shop);
    EXPECT_TRUE(player.sees(kBack));
    EXPECT_EQ(owned("35"), 0);
}

// Sales of whole sets, told apart by their ids. The groups matter for the sale mark in the
// navigation bar, which has to stay while a set can still be bought and to go with the last one.
class SetSale : public Shop {
protected:
    static constexpr int kNewcomerSet = 70, kMedalSet = 71, kRichSet = 72, kRichSetPrice = 900;
    // The star night's other sets: the first four on the first page, the one that is no longer sold among them, and
    // the last alone on the second page.
    static constexpr int kStarSets[] = {78, 79, 81}, kEndedSet = 80, kLastSet = 82;
    static constexpr int kEventSets[] = {76, 77, 83, 84};
    static constexpr char kSaleMark[] = "common_global_navigation_icon_sale";
    // Callers pass the complete list of sets that count as bought, not an addition to it. An empty
    // list stands for a player who has bought none.
    void own(std::initializer_list<int> sets) { server.patch({{"boughtSets", {{"itemIds", sets}}}}); }
};

TEST_F(SetSale, TheShopsBannerLeadsToASaleWhoseLastSetIsBoughtOnce) {
    // The event's own sale has nothing left either.
    own({kNewcomerSet, kMedalSet, kEventSets[0], kEventSets[1], kEventSets[2], kEventSets[3]});
    server.patch({{"profile", {{"points", 1000}}}});
    knowTheShop();
    enterShop();
    // The star night's own sets are still unbought here, so the mark shows. The same check is
    // turned round after the purchase.
    EXPECT_TRUE(player.sees(kSaleMark));
    player.waitFor("banner_4");
    player.tap("banner_4");
    player.waitFor(Screen::CombinedSale);
    player.settle();
    player.shot("270-sale");
    // The sale is alone on the stack: the banner's link replaced the shop and did not lie over it.
    EXPECT_THAT(player.stack(), ElementsAre(Screen::CombinedSale));
    EXPECT_TRUE(player.sees("12月31日 23:59まで") || player.sees("1月1日"));  // Shown in local time.
    // Two rows of three without names; the bought set and the one no longer sold both bear the mark.
    EXPECT_FALSE(player.sees("星降る夜の豪華セット"));
    EXPECT_THAT(player.find("purchased"), SizeIs(2));

    player.tap(kEndedSet);
    player.waitFor("星灯りのティーセット");
    player.step(1);
    player.shot("270-ended-set");
    EXPECT_TRUE(player.sees("combined_sale_button_out_of_sale"));
    player.tap(kClose);
    player.settle();
    // A drag to the left by 500 turns to the second page.
    player.drag(kRichSet, -500, 0);
    player.step(1);
    player.shot("270-last-page");
    // The last page holds one set, under its name.
    EXPECT_TRUE(player.sees("星読みセット"));
    // Back to the first page, where the rich set that is bought below has its place.
    player.drag(kLastSet, 500, 0);
    player.step(1);

    player.tap("button_sample");
    player.waitFor("※このセットに入っているアバター以外は付いていませんのでご注意下さい。");
    player.step(1);
    player.shot("270-sample");
    EXPECT_TRUE(player.sees("星降る夜の装い"));
    player.tap(kClose);
    player.settle();

    // Meanwhile the other sets have been bought from the gacha's sale, which the purchase's answer brings.
    std::vector<int> bought = {kNewcomerSet, kMedalSet, kLastSet};
    // The rich set and the ended one are left out on purpose. Once the rich set is bought nothing
    // remains that could be, which is what makes the sale mark disappear.
    bought.insert(bought.end(), std::begin(kStarSets), std::end(kStarSets));
    bought.insert(bought.end(), std::begin(kEventSets), std::end(kEventSets));
    server.patch({{"boughtSets", {{"itemIds", bought}}}});
    player.tap(kRichSet);
    player.waitFor("星降る夜の豪華セット");
    player.settle();
    player.shot("270-detail");
    // The first purchase request runs into the "lose" failure and the player taps retry. The
    // server must then have seen two requests but charged once: 1000 - 900 = 100 points are left.
    // A retry taken for a new purchase would break this.
    server.fail("buyItem", "lose");
    player.tap("button_purchase_point");
    player.tap("shop_item_button_purchase.png");
    player.tap(kYes);
    player.answer("再試行");
    player.waitFor("中身はプレゼントBOXに届きました");
    player.step(1);
    player.shot("270-bought");
    EXPECT_EQ(profile("points"), 1000 - kRichSetPrice);
    EXPECT_THAT(server.sent("buyItem"), SizeIs(2));
    // The open detail popup has to change in place, from the price button to the mark of a bought
    // set.
    EXPECT_FALSE(player.sees("button_purchase_point"));
    EXPECT_TRUE(player.sees("button_purchased"));
    EXPECT_FALSE(player.sees(kSaleMark));

    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    // The present box lies over the sale, so the back key returns to the sale. The detail popup
    // must not come back with it, and the set must still bear its mark.
    EXPECT_THAT(player.stack(), ElementsAre(Screen::CombinedSale, Screen::Presentbox));
    EXPECT_TRUE(player.sees("ガチャメダル"));
    player.back();
    player.waitFor(Screen::CombinedSale);
    EXPECT_EQ(player.popups(), 0);
    EXPECT_TRUE(player.sees("purchased"));
}

TEST_F(SetSale, ADoubleTapAndAKillRightAfterThePurchaseBuyOnce) {
    constexpr int kNewcomerPrice = 300, kPresentsInTheSet = 3;
    // No set may count as bought, or the newcomer set would not offer its price button.
    own({});
    server.patch({{"profile", {{"points", 1000}}}});
    player.goHome();
    // Taken once the game is at home and before the purchase, so that the set's three presents can
    // be counted as a difference.
    const std::size_t waiting = server.account()["presents"]["waiting"].size();
    player.open(Screen::CombinedSale, {{"combined_sale_id", 1}});
    player.waitFor(Screen::CombinedSale);
    player.settle();
    player.tap(kNewcomerSet);
    player.tap("button_purchase_point");
    player.tap("shop_item_button_purchase.png");
    player.waitFor(kYes);
    player.settle();
    // The rectangle is x, y, width and height, and the tap goes to its middle. A button at 100,
    // 600 with the size 200 by 80 would give "tap 200.000000 640.000000".
    const Json yes = player.find(kYes).front()["rect"];
    const std::string tap = "tap " + std::to_string(yes[0].get<double>() + yes[2].get<double>() / 2) + " " +
                            std::to_string(yes[1].get<double>() + yes[3].get<double>() / 2);
    // Both taps go out as raw commands to the same point, with no step between them, so the second
    // one comes before the game has been given time to react to the first.
    player.command(tap);
    player.command(tap);
    player.command("step 0.1");  // Lets the purchase reach the server, and nothing more.
    player.kill();

    // The client was killed before it could show a result, so what it knows after the restart
    // comes from the server: one request, one charge, three more presents, and 1000 - 300 = 700
    // points on screen.
    player.goHome();
    EXPECT_THAT(server.sent("buyItem"), SizeIs(1));
    EXPECT_EQ(profile("points"), 1000 - kNewcomerPrice);
    EXPECT_EQ(server.account()["presents"]["waiting"].size(), waiting + kPresentsInTheSet);
    EXPECT_TRUE(player.sees(std::to_string(1000 - kNewcomerPrice)));
    player.open(Screen::CombinedSale, {{"combined_sale_id", 1}});
    player.waitFor(Screen::CombinedSale);
    player.settle();
    // The set must be known as bought after the restart too, or the player could pay for it again.
    player.tap(kNewcomerSet);
    player.waitFor("button_purchased");
    EXPECT_FALSE(player.sees("button_purchase_point"));
}

TEST_F(SetSale, AnEndedSaleAnUnknownOneAndAnOpenEndedOne) {
    knowTheShop();
    player.goHome();
    // Sale 3 has ended, 99 does not exist and 1 has no end. The first two must bear the
    // out-of-sale label and the last must not, hence the comparison with id != 1. std::tuple turns
    // the literals into const char*, so entries with texts of different lengths share one type.
    for (const auto& [id, sign, shot] : {std::tuple{3, "☆販売期間対象外だよ☆", "270-ended"},
                                         std::tuple{99, "combined_sale_label_out_of_sale", "270-unknown"},
                                         std::tuple{1, "期間の定めはありません", "270-open-ended"}}) {
        player.open(Screen::CombinedSale, {{"combined_sale_id", id}});
        player.waitFor(sign);
        player.settle();
        player.shot(shot);
        EXPECT_EQ(player.sees("combined_sale_label_out_of_sale"), id != 1);
        // Back home after each sale, so that the next one is opened from the same place.
        player.tap("common_global_navigation_button_mypage");
        player.waitFor(Screen::MyPage);
    }
}

// The birthday's sale is entered by tapping the small character on My Page, not through the shop.
// Its sets carry story content, so these tests also follow the digest and the keepsakes.
class BirthdaySale : public Shop {
protected:
    static constexpr int kStorySetPrice = 500, kSpecialStory = 103;

    /// The digest ends with a way to My Page, from which the sale is opened again.
    void readTheDigest() {
        player.waitFor(Screen::Story);
        // The condition does the reading itself: as long as the last button is missing, each call
        // makes one tap, lets a second pass and reports that it isn't done.
        player.waitUntil("the end of the digest", [&] {
            if (player.sees("マイページへ")) return true;
            // An ok button is tapped by name, as a tap just anywhere on the screen might not
            // answer it.
            player.sees("common_button_ok") ? player.tap("common_button_ok") : player.tapScreen();
            player.step(1);
            return false;
        });
        player.tap("マイページへ");
        enterSale();
    }
    // Expects My Page to be showing or on its way. It waits for the sale's own screen, so it fails
    // if the tap leads into a story instead.
    void enterSale() {
        player.waitFor(Screen::MyPage);
        player.settle();
        player.tap("minichara");
        player.waitFor(Screen::Birthday);
        player.settle();
    }
};

TEST_F(BirthdaySale, TheDigestIsReadAndTheBoughtSetIsCelebratedAndOffersItsStory) {
    server.patch({{"profile", {{"points", 2000}}}});
    player.goHome();
    enterSale();
    player.shot("320-sale");
    EXPECT_THAT(player.stack(), ElementsAre(Screen::Birthday));

    player.tap("set_1");
    player.waitFor("生誕祭・物語セット");
    player.step(1);
    player.shot("320-detail");
    player.tap("button_digest");
    readTheDigest();

    player.tap("set_1");
    player.tap("button_purchase_point");
    player.tap("shop_item_button_purchase.png");
    player.tap(kYes);
    player.waitFor("購入完了");
    player.step(1);
    player.shot("320-purchased");
    // 2000 - 500 = 1500 points remain, and the story that belongs to the set is now among the
    // keepsakes.
    EXPECT_EQ(profile("points"), 2000 - kStorySetPrice);
    EXPECT_THAT(server.account()["keepsakes"]["specialStories"], Contains(kSpecialStory));

    player.tap(kOk);
    player.step(2);
    player.shot("320-effect");
    // The celebration is tapped through until the character's picture appears; that picture then
    // has a tap button of its own.
    player.tapScreenUntil("purchased_chara");
    player.step(3);
    player.shot("320-character");
    player.tap("common_button_tap");
    player.waitFor("button_special_story");
    player.step(1);
    player.shot("320-bought-detail");
    // A bought set no longer offers its price or its digest. The button of the special story is
    // there instead.
    EXPECT_FALSE(player.sees("button_purchase_point"));
    EXPECT_FALSE(player.sees("button_digest"));
    EXPECT_TRUE(player.sees("purchased"));
}

TEST_F(BirthdaySale, ClosingTheCompletionPopupStillShowsTheSetAsBought) {
    server.patch({{"profile", {{"points", 2000}}}});
    player.goHome();
    enterSale();
    player.tap("event_gacha_top_button_attention");
    player.waitFor("注意事項");
    player.step(1);
    player.shot("320-notes");
    player.tap(kClose);
    player.settle();
    player.tap("set_2");
    player.waitFor("生誕祭・手紙セット");
    player.tap("button_purchase_point");
    player.tap("shop_item_button_purchase.png");
    player.tap(kYes);
    player.waitFor("購入完了");
    player.step(1);
    // Two popups are open, the set's detail and the completion over it, and both have a close
    // button. The second one belongs to the completion, so the detail is the popup that remains.
    player.tap(Target(kClose).nth(1));
    player.settle();
    player.shot("320-closed-completion");
    EXPECT_EQ(player.popups(), 1);
    EXPECT_FALSE(player.sees("button_purchase_point"));
    // The letter arrives on the birthday, which is today.
    EXPECT_TRUE(player.sees("button_letter"));
    EXPECT_TRUE(player.sees("button_album"));
}

TEST_F(BirthdaySale, ItsEntryFlashIsMarkedReadAndPlayedOnce) {
    constexpr int kBirthdayFlash = 2;
    // Only flash 1 counts as read, so the first tap on the character leads to a story and not to
    // the sale. At the end of readTheDigest() the same tap has to lead straight to the sale, which
    // shows that the flash isn't played twice.
    server.patch({{"entryFlashes", {{"read", {1}}}}});
    player.goHome();
    player.tap("minichara");
    player.waitFor(Screen::Story);
    EXPECT_THAT(server.account()["entryFlashes"]["read"], Contains(kBirthdayFlash));
    readTheDigest();
    EXPECT_EQ(player.screen(), Screen::Birthday);
}

TEST_F(BirthdaySale, AnUnknownSaleIsAnEmptyScreenThatCanBeLeft) {
    // The unknown sale raises this error by design, so it is allowed before the screen is opened.
    player.allowError("誕生日の情報を取得できませんでした");
    player.goHome();
    player.open(Screen::Birthday, {{"birthday_id", 99}});
    player.waitFor(Screen::Birthday);
    player.settle();
    player.shot("320-unknown");
    player.tap("common_global_navigation_button_mypage");
    player.waitFor(Screen::MyPage);
}

}  // namespace
}  // namespace journey
