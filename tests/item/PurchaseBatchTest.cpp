/*
 * Checks the batch that buying a single shop item sends, without opening the popup.
 * purchaseBatch() is called once without an event and once with event 7, and actionsOf() reduces
 * each result to its action names in their order.
 */
#include <gmock/gmock.h>

#include "Layers/Item/PurchaseSingleItemPopup.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> actionsOf(const VariantList& batch) {
    std::vector<std::string> actions;
    for (const Variant& entry : batch) actions.push_back(getString(entry.asMap(), "action"));
    return actions;
}

TEST(PurchaseSingleItemPopup, ABatchBuysOneUnitAndAsksForEachAnswerOnce) {
    auto* item = engine::make<ShopItemBaseModel>();
    item->setShopId(1201);

    const VariantList plain = PurchaseSingleItemPopup::purchaseBatch(item, std::nullopt);
    EXPECT_THAT(actionsOf(plain), ElementsAre("buyItem", "getPresent", "combinedsaleList", "status", "bannerList",
                                              "birthdaysaleList", "letter", "specialStory", "still", "item", "avatar"));
    const VariantMap& buy = plain[0].asMap().at("data").asMap();
    EXPECT_EQ(getInt(buy, "shop_item_mst_id"), 1201);
    EXPECT_EQ(getInt(buy, "item_count"), 1);

    const VariantList inEvent = PurchaseSingleItemPopup::purchaseBatch(item, 7);
    const std::vector<std::string> actions = actionsOf(inEvent);
    // An event adds two actions at the end. The assertion stops the test here, since end() - 2 on
    // a shorter list would point before its first entry.
    ASSERT_EQ(actions.size(), plain.size() + 2);
    EXPECT_THAT(std::vector(actions.end() - 2, actions.end()), ElementsAre("eventStoryStatus", "eventMatchItem"));
    EXPECT_EQ(getInt(inEvent.back().asMap().at("data").asMap(), "event_mst_id"), 7);
}

}  // namespace
