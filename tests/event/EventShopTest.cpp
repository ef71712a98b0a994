/*
 * Checks event logic on models built in memory, with no screen shown: turning through rivals,
 * choosing which sets a sale lists, deciding the sale period and the letter badge, and wording a
 * history card. Apart from the rivals, the rules are static functions that take what they judge as
 * arguments, so a fixed time is enough. The rival test keeps one object through several resets,
 * and its expectations depend on the turns made before them.
 */
#include <gmock/gmock.h>

#include "Layers/MiniGame/RivalChoice.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventCombinedSale.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventEpilogueShop.h"
#include "Layers/ScenarioEvent/Shop/ScenarioEventMiniGameHistoryCell.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueModel.h"

namespace {

using testing::EndsWith;
using testing::Not;
using Status = CombinedSaleItemModel::CombinedSaleItemStatus;

// The sums below stay within a 32-bit int: the latest, kNow + 3 * kDay, is 1,800,259,200.
constexpr int kNow = 1'800'000'000, kDay = 24 * 60 * 60;

using Rival = ScenarioEventMiniGameCompetitorModel;

RefList<Rival> rivalsNamed(std::initializer_list<const char*> names) {
    RefList<Rival> rivals;
    for (const char* name : names) {
        rivals.push_back(engine::make<Rival>());
        rivals.back()->setNickName(name);
    }
    return rivals;
}

TEST(MakeUpRivals, TheChangeTurnsThroughTheRivalsAndAShorterOrEmptyListStartsAgain) {
    RivalChoice<Rival> choice;
    // Before any list is set, both calls must give null.
    EXPECT_EQ(choice.current(), nullptr);
    EXPECT_EQ(choice.next(), nullptr);

    choice.reset(rivalsNamed({"A", "B", "C"}));
    std::string seen = choice.current()->getNickName();
    // Four turns over three rivals go from index 0 to 1, 2, 0 and 1, so the choice wraps round and
    // rests at index 1.
    for (int i = 0; i < 4; ++i) seen += choice.next()->getNickName();
    EXPECT_EQ(seen, "ABCAB");

    // The list kept its place while it reaches it.
    choice.reset(rivalsNamed({"D", "E", "F"}));
    // Index 1 exists in the new list too, hence E and not D.
    EXPECT_EQ(choice.current()->getNickName(), "E");
    choice.next();
    // The turn above moved to index 2, which a list of one does not have, so the choice goes back
    // to index 0.
    choice.reset(rivalsNamed({"G"}));
    EXPECT_EQ(choice.current()->getNickName(), "G");
    EXPECT_EQ(choice.next()->getNickName(), "G");
    choice.reset({});
    EXPECT_EQ(choice.current(), nullptr);
    EXPECT_EQ(choice.next(), nullptr);
}

TEST(EventSetSale, OnlySetsOutOfSaleAreLeftOutAndAnUnknownSaleShowsNone) {
    EXPECT_TRUE(LayerScenarioEventCombinedSale::shownSetsOf(nullptr).empty());

    const RefPtr<CombinedSaleModel> sale = engine::make<CombinedSaleModel>();
    RefList<CombinedSaleItemModel> sets;
    // A purchased set stays listed, so entries 0 and 2 remain, in their order.
    for (const Status status : {Status::Purchasable, Status::OutOfSale, Status::Purchased}) {
        sets.push_back(engine::make<CombinedSaleItemModel>());
        sets.back()->setStatus(status);
    }
    sale->setItemList(sets);
    const RefList<CombinedSaleItemModel> shown = LayerScenarioEventCombinedSale::shownSetsOf(sale);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], sets[0]);
    EXPECT_EQ(shown[1], sets[2]);
}

TEST(EpilogueShop, ThePeriodAndThePurchaseDecideTheLetterBadge) {
    using Shop = LayerScenarioEventEpilogueShop;
    const RefPtr<ScenarioEventEpilogueModel> sale = engine::make<ScenarioEventEpilogueModel>();
    sale->setStartedAt(kNow - kDay);
    sale->setEndedAt(kNow + kDay);
    EXPECT_EQ(Shop::periodTypeOf(sale, kNow), Shop::kMainSale);
    EXPECT_EQ(Shop::periodTypeOf(sale, kNow + 2 * kDay), Shop::kNoSale);
    sale->setExStartedAt(kNow + 2 * kDay);
    // An end of 0 leaves the extra sale open: it still runs a day after its start.
    sale->setExEndedAt(0);
    EXPECT_EQ(Shop::periodTypeOf(sale, kNow + 3 * kDay), Shop::kExtraSale);
    EXPECT_EQ(Shop::periodTypeOf(nullptr, kNow), Shop::kNoSale);

    struct Case {
        int period, limit, bought;
        bool badge;
    };
    // The badge needs the main sale, a limit of 0 or more and no purchase. A limit of 0 still
    // earns it, -1 does not.
    for (const Case& c : {Case{Shop::kMainSale, 3600, 0, true}, Case{Shop::kMainSale, 0, 0, true},
                          Case{Shop::kMainSale, -1, 0, false}, Case{Shop::kMainSale, 3600, 1, false},
                          Case{Shop::kExtraSale, 3600, 0, false}, Case{Shop::kNoSale, 3600, 0, false}}) {
        const RefPtr<ScenarioEventEpilogueItemModel> item = engine::make<ScenarioEventEpilogueItemModel>();
        item->setLimitTime(c.limit);
        item->setEpilogFlg(c.bought);
        EXPECT_EQ(Shop::hasLetterBadge(c.period, *item), c.badge) << c.period << " " << c.limit << " " << c.bought;
    }
}

TEST(MakeUpHistory, ACardTellsTheVerdictAndHowTheGoldAndTheBeautyChanged) {
    using Cell = ScenarioEventMiniGameHistoryCell;
    using Result = ScenarioEventMiniGameHistoryModel::ResultType;
    const RefPtr<ScenarioEventMiniGameHistoryModel> play = engine::make<ScenarioEventMiniGameHistoryModel>();
    play->setTimeStamp(kNow);
    play->setTotalGold(12340);
    play->setIncreaseGold(500);
    play->setTotalMiniGamePoint(8200);
    play->setIncreaseMinigamePoint(0);
    // The stored total already includes the increase, so the earlier amount is 12340 - 500 =
    // 11840. An increase of 0 still prints both sides.
    EXPECT_EQ(Cell::changeOf(Cell::kGoldPair, *play), "11840 → 12340");
    EXPECT_EQ(Cell::changeOf(Cell::kBeautyPair, *play), "8200 → 8200");
    EXPECT_EQ(Cell::changeOf(2, *play), "");

    play->setResult(Result::Excellent);
    EXPECT_THAT(Cell::titleOf(*play), EndsWith("【Excellent】"));
    play->setResult(Result::Good);
    EXPECT_THAT(Cell::titleOf(*play), EndsWith("【Good】"));
    // This value has no verdict to show, so the title must not end in a bracket.
    play->setResult(static_cast<Result>(2));
    EXPECT_THAT(Cell::titleOf(*play), Not(EndsWith("】")));
}

}  // namespace
