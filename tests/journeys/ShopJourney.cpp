#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using namespace testing;

constexpr char kTea[] = "20";
constexpr int kTeaPrice = 60;
constexpr char kShopButton[] = "common_global_navigation_button_shop";
constexpr char kItemDoor[] = "shop_top_button_item", kAvatarDoor[] = "shop_top_button_avatar";
constexpr char kPlus[] = "number_input_plus", kBuy[] = "shop_item_button_purchase.png";
constexpr char kYes[] = "common_button_yes", kOk[] = "common_button_ok", kClose[] = "common_button_close";
constexpr char kRowButton[] = "shop_item_button_purchase_1", kBack[] = "common_button_titlebar_back";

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
    int owned(const char* itemId) { return server.account()["items"]["counts"].value(itemId, 0); }
};

TEST_F(Shop, TheFirstVisitIsGuidedAndTwoTeasAreBought) {
    server.patch({{"profile", {{"points", 1000}}}, {"items", {{"counts", {{kTea, 0}}}}}});
    std::ofstream(player.dataFolder() / "settings.json") << Json{{"item_top_first_access", true}};
    enterShop();
    player.shot("90-guide");
    EXPECT_TRUE(player.sees("王宮御用達のショップだ。衣装もアイテムもここで揃う。"));
    player.hearGuide();
    player.shot("90-top");
    EXPECT_FALSE(player.sees(kBack));

    player.tap(kItemDoor);
    player.step(1);
    player.shot("90-items");
    EXPECT_TRUE(player.sees(kBack));
    player.tap("shop_item_button_2.png");
    player.tap(Target(kRowButton).nth(0));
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
    player.tap("common_global_navigation_button_room");
    player.waitFor(Screen::RoomTop);
    player.hearGuide();
    player.tap("room_button_itembox");
    player.waitFor(Screen::ItemBoxTop);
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
    player.waitFor("1000 → 500");
    player.tap("common_button_close.png");
    player.settle();
    if (player.popups() > 0) player.tap("common_button_close_popup");
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });
    player.tap(kBack);
    player.waitFor(Screen::Shop);
    player.settle();
    player.shot("90-avatars-bought");
    EXPECT_THAT(server.account()["wardrobe"]["owned"], Contains(kCoronationRobe));

    for (int place = 0; place < places; ++place) {
        player.tap(Target(kCoronationRobe).nth(place));
        player.settle();
        EXPECT_EQ(player.popups(), 0);
    }
    EXPECT_THAT(player.find("common_icon_purchase"), SizeIs(Ge(places)));
}

}  // namespace
}  // namespace journey
