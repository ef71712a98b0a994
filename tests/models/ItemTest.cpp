/*
 * Checks the item catalogue, the player's own items and the shop's lists against each other.
 * Answers change what is owned, while files written by a test replace the master data that lookups
 * load. The event lookup also depends on the server clock, which has to be set before each call.
 * The last test goes through the sample catalogues and compares each with the item master.
 */
#include "Models/Item/ItemModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;

class ItemTest : public ModelTest {
protected:
    static ItemModelManager* items() { return models()->getItemModelManager(); }
    static ShopDataManager* shop() { return ShopDataManager::getInstance(); }
    static std::vector<int> ids(const RefList<ItemModel>& list) { return each(list, &ItemModel::getItemId); }
};

TEST_F(ItemTest, AnswersReplaceOrPatchWhatIsOwned) {
    // The full list sets 21 to 1 and 10 to 3, and 999 is dropped as unknown. Using 21 lowers it to
    // 0 but keeps its entry, using 30 adds nothing because it is not owned, and buying sets 10 to
    // 5 and adds 40.
    answer("item", R"({"item_list": [{"item_mst_id": 21, "item_count": 1}, {"item_mst_id": 10, "item_count": 3},
        {"item_mst_id": 999, "item_count": 1}]})");
    answer("useItem", R"({"item_cd": 21, "item_count": 0})");
    answer("useItem", R"({"item_cd": 30, "item_count": 2})");
    answer("buyItem", R"({"item_cd": 10, "item_count": 5})");
    answer("buyItem", R"({"item_cd": 40, "item_count": 1})");
    EXPECT_THAT(ids(items()->getOwnItems()), ElementsAre(10, 21, 40));
    EXPECT_THAT(each(items()->getOwnItems(), &ItemModel::getCount), ElementsAre(5, 0, 1));
    // The result follows the order of the kinds asked for, not of the ids, so 21 comes before 10.
    EXPECT_THAT(ids(items()->getOwnItemsByLv1({ItemLv::StaminaRecovery, ItemLv::StoryTicket})), ElementsAre(21, 10));
    EXPECT_THAT(ids(items()->getOwnItemsByLv2(ItemLv2::QueenDegree)), ElementsAre(40));
    // Both levels have to match the same item; 10 fits only the first and 40 only the second, so
    // nothing is left.
    EXPECT_THAT(ids(items()->getOwnItemsByLv(ItemLv::StoryTicket, ItemLv2::QueenDegree)), ElementsAre());

    answer("item", R"({"item_list": []})");
    EXPECT_EQ(items()->getOwnItemByItemId(10), nullptr);
    // This lookup reads the catalogue, not the player's items, so the emptied list changes nothing
    // here.
    EXPECT_THAT(ids(items()->getItemsByLv(ItemLv::StaminaRecovery)), ElementsAre(20, 21));
}

TEST_F(ItemTest, AMalformedMasterIsLoggedAndTriedAgainUntilItLoads) {
    // A failed load must not be remembered as an empty catalogue, or the corrected file below
    // would never be read.
    writeFile("item/json/item.json", "[{");
    EXPECT_EQ(items()->getItemById(1), nullptr);
    EXPECT_FALSE(takeErrors().empty());

    // The 7 is skipped without spoiling the rest, and the second entry for id 1 counts, as its
    // frame image shows.
    writeFile("item/json/item.json", R"([{"item_id": 1}, 7, {"item_id": 1, "frame_image": "f.png"}])");
    ASSERT_NE(items()->getItemById(1), nullptr);
    EXPECT_EQ(items()->getItemById(1)->getFrameImagePath(), "item/thumbnail/f.png");
    // A missing image name gives an empty path, not the bare folder.
    EXPECT_EQ(items()->getItemById(1)->getThumbnailImagePath(), "");
}

TEST_F(ItemTest, TheShopFollowsTheServersClock) {
    writeFile("item/json/event_other_item.json", R"([{"shop_id": 1, "item_id": 52, "start": 100, "end": 200}])");
    writeFile("item/json/event_parameter_up_item.json", R"([{"shop_id": 1, "item_id": 50}])");
    // Item 52 is on offer from 100 to 200, both ends included, and takes precedence over 50, which
    // has no dates and fills the time before and after.
    for (const auto& [now, itemId] : {std::pair{99, 50}, {100, 52}, {200, 52}, {201, 50}}) {
        setServerTime(now);
        EXPECT_EQ(shop()->getEventItemByShopId(1)->getItemId(), itemId) << now;
    }
    // Event entries stay out of the ordinary lookup, even under the same shop id.
    EXPECT_EQ(shop()->getOtherItemByShopId(1), nullptr);
}

TEST_F(ItemTest, EachSampleCatalogueSellsItemsOfItsKind) {
    using enum ItemLv;
    const std::pair<ShopDataManager::Entries, ItemLv> catalogues[] = {
        {shop()->getTicketListModel(), StoryTicket},
        {shop()->getParameterUpItemListModel(), EleganceUp},
        {shop()->getStaminaRecoveryListModel(), StaminaRecovery},
        {shop()->getGachaPointUpItemListModel(), GachaPoint},
        {shop()->getChangePartnerItemListModel(), ChangePartner},
        {shop()->getRoomStorageUpItemListModel(), RoomStorageUp},
        {shop()->getGardenStorageUpItemListModel(), GardenStorageUp},
        {shop()->getAFavorableUpItemListModel(), QueenDegreeA},
        {shop()->getBFavorableUpItemListModel(), QueenDegreeB},
        {shop()->getCFavorableUpItemListModel(), QueenDegreeBoth},
        {shop()->getOtherItemListModel(), Other},
        {shop()->getGachaMedalItemListModel(), GachaMedal},
        {shop()->getEventParameterUpItemListModel(), BeautyUp},
        {shop()->getEventOtherItemListModel(), Fever},
    };
    for (const auto& [entries, kind] : catalogues) {
        SCOPED_TRACE(static_cast<int>(kind));
        // An empty catalogue would satisfy the check below without testing anything.
        EXPECT_FALSE(entries.empty());
        // Each id on sale must be among the master's items of the paired kind, so an entry in the
        // wrong catalogue and one unknown to the master both fail.
        EXPECT_THAT(each(entries, &BaseItemModel::getItemId),
                    testing::Each(testing::AnyOfArray(ids(items()->getItemsByLv(kind)))));
    }
}

}  // namespace
