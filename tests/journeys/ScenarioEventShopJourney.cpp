/*
 * Plays through the event's make-up game and its shops as a player would, checking both what the
 * screen shows and what the server's account holds. The journeys patch the account first and only
 * then open the event home, so that the pages are built from the patched numbers. From the home a
 * menu button leads to the game or the shop, and the shop's banners lead on to the sets and the
 * epilogues. Expected values follow from the patched ones, so a changed starting balance, stamina
 * or beauty changes the sums checked further down.
 */
#include "tests/journeys/EventHomeAccess.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr char kMakeUpMenu[] = "scenario_event_top_menu_button_makeup";
constexpr char kShopMenu[] = "scenario_event_top_menu_button_shop";
constexpr char kMakeUp[] = "scenario_event_minigame_button_makeup.png";
constexpr char kOnceMore[] = "scenario_event_minigame_button_makeup_again";
constexpr char kChangeRival[] = "minigame_top_button_change";
// Serves twice in makeUp: its appearance tells that the verdict is up, and a tap on it moves on to
// the board.
constexpr char kPartner[] = "scenario_event_minigame_result_production_background";

/// A regular player, entered in the event with a partner, on its home.
class ScenarioEventShop : public Journey {
protected:
    void openTheHome() { openEventHome(player, server); }

    /// The make-up, its verdict, and a tap on the partner that leads to the board.
    void makeUp(const std::string& shot) {
        // The make-up button must already be on screen. The helper ends on the board, so a caller
        // has to tap kOnceMore and wait for kMakeUp before calling it again.
        player.tap(kMakeUp);
        player.waitFor(kPartner);
        player.step(2);
        player.shot(shot + "-verdict");
        player.tap(kPartner);
        player.waitFor(kOnceMore);
        player.step(2);
        player.shot(shot + "-board");
    }

    /// The texts on screen that contain `part`, from the top down.
    std::vector<std::string> textsWith(const std::string& part) {
        // Pairs put the top edge, rect[1], first, so the sort orders by height on screen whatever
        // order find returns. Nodes at the same height fall back to the order of their texts.
        std::vector<std::pair<double, std::string>> found;
        for (const Json& node : player.find(part)) found.emplace_back(node["rect"][1], node.value("text", ""));
        std::ranges::sort(found);
        std::vector<std::string> texts;
        for (const auto& [y, text] : found) texts.push_back(text);
        return texts;
    }

    // The text of each node in the tree, with an empty string for a node that has none. It serves
    // to compare the whole screen before and after a step.
    std::vector<std::string> texts() {
        std::vector<std::string> all;
        const Json tree = player.command("tree");
        for (const Json& node : tree["nodes"]) all.push_back(node.value("text", ""));
        return all;
    }

    // Read afresh from the account at each call, with the newest make-up at index 0.
    Json makeUpHistory() { return server.account()["eventMakeup"]["history"]; }
};

// Two make-ups in a row, each costing 20 stamina: 100 to 80 to 60. The queued results make the
// first Excellent and the second Good, so beauty goes from 8,080 by +120 to 8,200, then by +80 to
// 8,280.
TEST_F(ScenarioEventShop, AMakeUpShowsItsVerdictAndGainsAndTheHistoryListsItFirst) {
    // Long after the opening fever, which would double the beauty.
    server.patch({{"scenarioEvents", {{"entries", {{{"eventId", 1}, {"partner", 1}, {"chosenAt", 0}}}}}},
                  {"profile", {{"stamina", 100}, {"gold", 12140}}},
                  {"eventMakeup", {{"queued", {true, false}}}},
                  {"eventStory", {{"events", {{"1", {{"beauty", 8080}, {"totalBeauty", 8080}}}}}}}});
    openTheHome();
    player.tap(kMakeUpMenu);
    player.waitFor(Screen::ScenarioEventMiniGame);
    player.settle();
    player.shot("347-top");
    EXPECT_TRUE(player.sees("100/100"));
    EXPECT_TRUE(player.sees("8,080"));

    const std::vector<std::string> before = texts();
    player.tap(kChangeRival);
    player.settle();
    // Compares all texts because the next rival isn't named here: a change in any of them passes.
    EXPECT_NE(texts(), before);

    makeUp("347");
    EXPECT_TRUE(player.sees("8,200"));
    EXPECT_TRUE(player.sees("+120"));
    // 12,140 gold and a gain of 200. The open bracket ties the match to the total with something
    // in brackets behind it, not to a bare number.
    EXPECT_TRUE(player.sees("12,340 ("));
    EXPECT_TRUE(player.sees("80/100"));
    // The account starts with two make-ups, and this one is the third. The assertion also guards
    // the index below.
    ASSERT_EQ(makeUpHistory().size(), 3u);
    EXPECT_EQ(makeUpHistory()[0]["result"], 1);

    player.tap(kOnceMore);
    player.waitFor(kMakeUp);
    player.settle();
    EXPECT_TRUE(player.sees("80/100"));
    EXPECT_TRUE(player.sees("8,200"));
    makeUp("347-again");
    EXPECT_TRUE(player.sees("+80"));
    EXPECT_EQ(server.account()["profile"]["stamina"], 60);

    player.tap(kOnceMore);
    player.waitFor(kMakeUp);
    player.settle();
    player.tap("minigame_button_history");
    player.waitFor(Screen::ScenarioEventMiniGameHistory);
    player.settle();
    player.shot("348");
    const std::vector<std::string> titles = textsWith("【");
    ASSERT_GE(titles.size(), 2u);
    // The later make-up stands on top, so Good comes before Excellent although it was played
    // second.
    EXPECT_THAT(titles[0], testing::EndsWith("【Good】"));
    EXPECT_THAT(titles[1], testing::EndsWith("【Excellent】"));
    EXPECT_TRUE(player.sees("8200 → 8280"));

    player.back();
    player.waitFor(Screen::ScenarioEventMiniGame);
    player.settle();
    EXPECT_TRUE(player.sees("？？？"));
}

TEST_F(ScenarioEventShop, WithTooLittleStaminaTheMakeUpOffersItemsAndSendsNothing) {
    // One short of the 20 that a make-up costs.
    server.patch({{"profile", {{"stamina", 19}}}});
    openTheHome();
    player.tap(kMakeUpMenu);
    player.waitFor(Screen::ScenarioEventMiniGame);
    player.settle();
    // Counted before the tap, so that an equal size afterwards shows that no make-up was recorded.
    const std::size_t before = makeUpHistory().size();
    player.tap(kMakeUp);
    player.waitFor("体力がないよ");
    player.settle();
    player.shot("347-low-stamina");
    EXPECT_EQ(makeUpHistory().size(), before);
}

TEST_F(ScenarioEventShop, AnItemBoughtInTheShopIsThenUsedFromItsCard) {
    // With none of item 50 owned, its card starts with a purchase button, and the count after
    // buying must be exactly 1.
    server.patch({{"profile", {{"points", 1000}}}, {"items", {{"counts", {{"50", 0}}}}}});
    openTheHome();
    player.tap(kShopMenu);
    player.waitFor(Screen::ScenarioEventShop);
    player.settle();
    player.shot("344-shop");
    ASSERT_EQ(player.find("購入").size(), 3u);

    player.tap(Target("購入").nth(0));
    player.tap("shop_item_button_purchase.png");
    player.tap("common_button_yes");
    player.waitFor("購入完了");
    player.tap("common_button_close");
    player.settle();
    EXPECT_EQ(server.account()["profile"]["points"], 900);
    EXPECT_EQ(server.account()["items"]["counts"]["50"], 1);
    // The bought item's card now offers its use instead of its purchase, which leaves two of the
    // three purchase buttons.
    EXPECT_EQ(player.find("購入").size(), 2u);
    EXPECT_TRUE(player.sees("使う"));
    player.shot("344-bought");
}

TEST_F(ScenarioEventShop, TheBannersLeadToASetThatIsMarkedBoughtAndToAnEpilogueWithItsLetter) {
    server.patch({{"profile", {{"points", 2000}}}, {"presents", {{"waiting", Json::array()}}}});
    openTheHome();
    // The player reached her end with エミリオ an hour ago, so that his epilogue still brings its letter.
    const Json ended = server.account()["eventHome"]["events"]["1"]["endedAt"];
    // `ended` is const, and reading a missing key of a const Json is undefined, so the key is
    // checked before it is read below.
    ASSERT_TRUE(ended.contains("7s"));
    // Moves the recorded end 47 hours later (172,800 - 3,600 = 169,200 seconds). That comes to an
    // hour ago only while the account starts with an end two days old.
    server.patch(
        {{"eventHome",
          {{"events", {{"1", {{"endedAt", {{"7s", ended["7s"].get<std::int64_t>() + 2 * 86'400 - 3'600}}}}}}}}}});
    player.tap(kShopMenu);
    player.waitFor(Screen::ScenarioEventShop);
    player.settle();

    player.tap("banner/thumbnail/banner_10.png");
    player.waitFor(Screen::ScenarioEventCombinedSale);
    player.settle();
    player.shot("346-sale");
    // Three sets above one, the newest marked as one to look at; the early set, no longer sold, is not listed.
    const std::vector<Json> cells = player.find("scenario_event_background_brown_2");
    // Has to stop the test on any other count, since the lambdas below index cells 0 to 3
    // unchecked.
    ASSERT_THAT(cells, SizeIs(4));
    const auto x = [&](int cell) { return cells[cell]["rect"][0].get<double>(); };
    const auto y = [&](int cell) { return cells[cell]["rect"][1].get<double>(); };
    EXPECT_TRUE(y(0) == y(1) && y(1) == y(2)) << "the first row";
    EXPECT_TRUE(x(0) < x(1) && x(1) < x(2)) << "from the left";
    EXPECT_EQ(x(3), x(0)) << "the second row starts under the first";
    // rect holds left, top, width and height, so top plus height is the first row's lower edge.
    EXPECT_GE(y(3), y(0) + cells[0]["rect"][3].get<double>()) << "the second row lies below the first";
    EXPECT_THAT(player.find("scenario_event_shop_icon_limit"), SizeIs(1));
    EXPECT_FALSE(player.sees("開幕前の"));
    // The first set's thumbnail, on its cell.
    player.tap(Target("scenario_event_background_brown_2").nth(0));
    player.waitFor("今のあなたにおすすめ!");
    player.step(1);
    player.shot("346-offer");
    player.tap(Target("shop_avatar_button_purchase_by_point").nth(0));
    player.tap("shop_item_button_purchase.png");
    player.tap("common_button_yes");
    player.waitFor("プレゼントBOXへ");
    EXPECT_EQ(server.account()["profile"]["points"], 2000 - 250);
    player.tap("プレゼントBOXへ");
    player.waitFor(Screen::Presentbox);
    player.hearGuide();
    player.back();
    player.waitFor(Screen::ScenarioEventCombinedSale);
    player.settle();
    player.shot("346-bought");
    EXPECT_TRUE(player.sees("combinedsale/thumbnail/purchased.png"));

    player.tap("scenario_event_button_back_shop");
    player.waitFor(Screen::ScenarioEventShop);
    player.settle();
    player.tap("banner/thumbnail/banner_11.png");
    player.waitFor(Screen::ScenarioEventEpilogueShop);
    player.settle();
    player.shot("345-shop");
    EXPECT_TRUE(player.sees("手紙付き"));
    player.tap("1_epilog_7");
    player.waitFor("shop_avatar_button_purchase_by_point");
    player.step(1);
    player.shot("345-offer");
    // His robe is what is bought, at its own price and under its own shop id.
    constexpr int kRobePrice = 280, kRobeShopId = 21407;
    EXPECT_TRUE(player.sees(std::to_string(kRobePrice)));
    // Clears the requests recorded so far, so that the one buyItem expected below can only be the
    // robe's, not one from the set bought earlier.
    server.forgetHistory();
    player.tap("shop_avatar_button_purchase_by_point");
    player.tap("shop_item_button_purchase.png");
    player.tap("common_button_yes");
    player.waitFor("購入完了");
    player.step(1);
    player.shot("345-bought");
    ASSERT_THAT(server.sent("buyItem"), SizeIs(1));
    EXPECT_EQ(server.sent("buyItem").front()["shop_item_mst_id"], kRobeShopId);
    // 2000 - 250 for the set - 280 for the robe = 1470.
    EXPECT_EQ(server.account()["profile"]["points"], 2000 - 250 - kRobePrice);
    // 1750, the balance before the robe, is still on screen after the purchase, while the account
    // already holds 1470.
    EXPECT_TRUE(player.sees(std::to_string(2000 - 250)));
    EXPECT_FALSE(player.sees("手紙付き"));
    player.tap("物語を読む");
    player.waitFor("特別ストーリーを読む");
    player.tap("特別ストーリーを読む");
    player.waitFor(Screen::Story);
}

}  // namespace
}  // namespace journey
