/*
 * Checks the avatar tables from the master files through to the queries that screens use. The
 * fixture writes four JSON files, builds the tables from them and then sends one answer that sets
 * what the player owns and wears; that order matters, as the tables are built from the files. The
 * tests read the result through the static queries and the state model, move the server clock to
 * open and close sales, and send further answers to see what is replaced. A last test leaves the
 * fixture out and goes through the sample data.
 */
#include <ranges>

#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "UtilClasses/DBHelper.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Avatars = AvatarItemDBHelper;

/// Item 1 is a set, 2 and 3 are dresses, 4 is a hat with a back layer, and 5 is a partner's.
class AvatarStoreTest : public ModelTest {
protected:
    AvatarStoreTest() {
        // Item 3 is listed twice, the second time with nothing but its id. The tests still expect
        // its message to be there, so the bare repeat must not wipe the first entry.
        writeFile("avatar/json/avatar_item.json", R"([
            {"item_id": 1, "thumbnail_image": "1.png", "category_selection_id": 5, "shop_id": -1, "end": 150},
            {"item_id": 2, "thumbnail_image": "2.png", "category_selection_id": 5, "shop_start": 100, "shop_end": 200},
            {"item_id": 3, "thumbnail_image": "3.png", "category_selection_id": 5, "delete_message": "a<br>b"},
            {"item_id": 4, "thumbnail_image": "4.png", "category_selection_id": 9},
            {"item_id": 5, "category_selection_id": 15}, {"item_id": 3}])");
        // Each odd row serves a check: material 20 has an x that the position file overrides, 31
        // has no image and must be left out, and 41 belongs to no item and is reached only through
        // the back layer of 40.
        writeFile("avatar/json/avatar_material.json", R"([
            {"material_id": 10, "item_id": 1, "avatar_image": "a", "category_drawing_id": 7},
            {"material_id": 11, "item_id": 1, "avatar_image": "b", "category_drawing_id": 9},
            {"material_id": 20, "item_id": 2, "avatar_image": "placed", "category_drawing_id": 7, "x": 1},
            {"material_id": 30, "item_id": 3, "avatar_image": "c", "category_drawing_id": 7, "x": 2},
            {"material_id": 31, "item_id": 3, "avatar_image": "", "category_drawing_id": 7},
            {"material_id": 40, "item_id": 4, "avatar_image": "d", "category_drawing_id": 9},
            {"material_id": 41, "item_id": -1, "avatar_image": "behind", "category_drawing_id": 2}])");
        // Positions are keyed by image name, not by material id, so this entry applies to material
        // 20.
        writeFile("avatar/json/position.json", R"({"placed": {"l": 50, "t": 60}})");
        writeFile("avatar/json/back_layer.json", R"([{"material_id": 40, "back_layer_material_id": 41}])");
        Avatars::createAllTables();
        // The dates are out of order on purpose, so that a sorted result proves the sorting. Item
        // 3 comes with count_flg 0: it stays out of the owned list although its status is Owned.
        answer("avatar", R"({"selected_chara": 4, "selectable_chara_list": [{"chara_id": 4}], "have_avatar_list": [
            {"item_mst_id": 2, "item_date": 30, "count_flg": 1, "equip_flg": 1, "avatar_type": 2},
            {"item_mst_id": 1, "item_date": 10, "count_flg": 1, "avatar_type": 2},
            {"item_mst_id": 3, "item_date": 20, "count_flg": 0},
            {"item_mst_id": 5, "item_date": 40, "count_flg": 1, "equip_flg": 1, "avatar_type": 1}]})");
    }

    static std::vector<int> ids(const RefList<AvatarItemModel>& list) { return each(list, &BaseItemModel::getItemId); }
    // The argument is SQL condition text: 1 is true for each row, and the ordering rides along
    // behind it. By date, items 1 and 2 come out in that order (10, then 30).
    static std::vector<int> owned() { return ids(Avatars::getOwnedAvatarItems("1 ORDER BY AcquisitionDate")); }
};

TEST_F(AvatarStoreTest, AnAnswerSetsWhatIsOwnedWornAndWhoIsThePartner) {
    AvatarAPIModel* state = models()->getAvatarAPIModel();
    EXPECT_THAT(owned(), ElementsAre(1, 2));
    // Item 2 is worn with avatar_type 2 and shows in both room and garden; item 5, with
    // avatar_type 1, shows in the garden only.
    EXPECT_THAT(state->getEquippedRoomAvatars(), ElementsAre(2));
    EXPECT_THAT(state->getEquippedGardenAvatars(), ElementsAre(2, 5));
    EXPECT_EQ(Avatars::getAvatarItemStatus(2), Avatars::ItemStatus::Worn);
    EXPECT_EQ(Avatars::getAvatarItemStatus(3), Avatars::ItemStatus::Owned);
    EXPECT_EQ(Avatars::getAvatarItemStatus(4), Avatars::ItemStatus::NotOwned);

    // The dress taken off and the set put on, in the middle of the list, and the unlisted piece gone.
    answer("avatar", R"({"selected_chara": 4, "have_avatar_list": [
        {"item_mst_id": 2, "item_date": 30, "count_flg": 1, "avatar_type": 2},
        {"item_mst_id": 1, "item_date": 10, "count_flg": 1, "equip_flg": 1, "avatar_type": 2},
        {"item_mst_id": 5, "item_date": 40, "count_flg": 1, "equip_flg": 1, "avatar_type": 1}]})");
    EXPECT_THAT(owned(), ElementsAre(1, 2));
    EXPECT_EQ(Avatars::getAvatarItemStatus(1), Avatars::ItemStatus::Worn);
    EXPECT_EQ(Avatars::getAvatarItemStatus(2), Avatars::ItemStatus::Owned);
    // Item 3 was owned until this answer left it out: the list is the full state of ownership, not
    // a set of changes.
    EXPECT_EQ(Avatars::getAvatarItemStatus(3), Avatars::ItemStatus::NotOwned);

    state->setCurrentPrince(7);
    EXPECT_EQ(state->getCurrentPrince(), 7);
    // The server's choice overrides the one set locally, 7 becoming 1, and an empty list takes
    // away everything that was owned.
    answer("avatar", R"({"selected_chara": 1, "have_avatar_list": []})");
    EXPECT_EQ(state->getCurrentPrince(), 1);
    EXPECT_THAT(owned(), ElementsAre());
}

TEST_F(AvatarStoreTest, PiecesAndTheRulesOfDressing) {
    // The position file wins over the material's own x, giving 50 instead of 1. Item 3's image has
    // no entry there and keeps its x of 2.
    EXPECT_THAT(each(Avatars::getAvatarMaterials(2), &AvatarMaterialModel::getPositionX), ElementsAre(50));
    EXPECT_THAT(each(Avatars::getAvatarMaterials(3), &AvatarMaterialModel::getPositionX), ElementsAre(2));
    EXPECT_THAT(each(Avatars::getBackLayerMaterials(40), &AvatarMaterialModel::getAvatarImage), ElementsAre("behind"));
    EXPECT_EQ(Avatars::getAvatarItem(3)->getAbandonMessage(), "a\nb");
    // The ids are asked for out of order and with an unknown one between them; the result is keyed
    // and sorted by id, hence 2 before 3.
    const auto items = Avatars::getAvatarItems({3, 99, 2});
    // Both iterators come from separate temporary views, which works because they point into the
    // same named map. The assertion stops the test before at(3) could throw on a missing key.
    ASSERT_THAT(std::vector(std::views::keys(items).begin(), std::views::keys(items).end()), ElementsAre(2, 3))
        << "an unknown id is left out";
    EXPECT_EQ(items.at(3)->getItemId(), 3);
    EXPECT_EQ(items.at(3)->getAbandonMessage(), "a\nb");

    // Items 1, 3 and 2 draw in category 7, with dates 10, 20 and 30. Item 1 is passed over as a
    // set, which leaves 3.
    EXPECT_EQ(Avatars::getDefaultAvatarItemID(7), 3) << "the earliest that is not a set";
    // Category 9 is drawn by the set and by item 4, which is not owned, so there is no default and
    // -1 stands for none.
    EXPECT_EQ(Avatars::getDefaultAvatarItemID(9), -1);
    // Items 2 and 3 share a category, but only 3, its default, has to stay on.
    EXPECT_FALSE(Avatars::isItemAvatarRemovable(3));
    EXPECT_TRUE(Avatars::isItemAvatarRemovable(2));
    EXPECT_TRUE(Avatars::willAffectGardenAvatar(2));
    EXPECT_FALSE(Avatars::willAffectGardenAvatar(4));
    EXPECT_TRUE(Avatars::isPrinceAvatar(5));
    EXPECT_FALSE(Avatars::isPrinceAvatar(4));
}

TEST_F(AvatarStoreTest, TheShopListsWhatIsOnSaleAndMarksWhatIsOwned) {
    // Returns dates instead of ids, which shows both which items are listed and whether they are
    // owned. Sorting by item id fixes the places: item 2 (30), item 3 (20), then item 4 with the
    // date for not owned.
    const auto datesAt = [](int now) {
        setServerTime(now);
        return each(Avatars::getShopAvatarItems("1 ORDER BY AvatarItem.ItemID"), &AvatarItemModel::getAcquisitionDate);
    };
    // Item 2 is on sale from 100 to 200 with both ends included: missing at 99, listed at 100 and
    // 200, gone at 201. Items 3 and 4 have no dates and are listed throughout.
    EXPECT_THAT(datesAt(99), ElementsAre(20, AvatarItemModel::kNotOwnedDate));
    EXPECT_THAT(datesAt(100), ElementsAre(30, 20, AvatarItemModel::kNotOwnedDate));
    EXPECT_EQ(datesAt(200).size(), 3u);
    EXPECT_EQ(datesAt(201).size(), 2u);
}

TEST_F(AvatarStoreTest, AConditionCannotAddAStatement) {
    // The condition goes into the query as text, so a second statement could ride along. The whole
    // query must be refused, not just cut at the semicolon: the part before it would have matched
    // rows, yet the list is empty.
    EXPECT_TRUE(Avatars::getOwnedAvatarItems("1; DELETE FROM OwnedAvatarItem").empty());
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(owned(), ElementsAre(1, 2));
}

TEST_F(AvatarStoreTest, ARebuildKeepsWhatIsOwnedAndOnlyAFinishedOneCounts) {
    // The tables are filled again from the files, but ownership came from an answer and could not
    // be rebuilt from them, so it has to outlast the rebuild.
    Avatars::createAllTables();
    EXPECT_THAT(owned(), ElementsAre(1, 2));
    EXPECT_TRUE(Avatars::isLatestAvatarItemTable());

    DBHelper::deleteDatabase(Avatars::kDatabase);
    // Imitates a build that stopped halfway: an AvatarItem table with a ShopStart column exists,
    // and still must not pass for the latest one.
    DBHelper::executeSQL(Avatars::kDatabase, "CREATE TABLE AvatarItem AS SELECT 0 AS ShopStart");
    EXPECT_FALSE(Avatars::isLatestAvatarItemTable());
}

TEST_F(AvatarStoreTest, RankingsDropUnknownAndExpiredItems) {
    // At 149 item 1, which ends at 150, is still on sale when the ranking arrives. Reading at 151
    // must drop it, so the sale dates have to be checked on reading.
    setServerTime(149);
    answer("avatarRanking", R"({"category_type": 1, "avatar_list": [{"item_id": 4, "buy_item_flg": 1}, {"item_id": 99},
        {"item_id": 1}, {"item_id": 2}]})");
    answer("avatarRanking", R"({"category_type": 2, "avatar_list": [{"item_id": 3, "buy_item_flg": 1}]})");
    // The shop shows what is on sale as it opens, however long ago the rankings came.
    setServerTime(151);
    const auto* rankings = models()->getShopAvatarRankingModelManager();
    EXPECT_THAT(each(rankings->getPopularityRanking(), &ShopAvatarRankingModel::getItemID), ElementsAre(4, 2));
    // Bought items are gathered from both rankings and sorted by id: 3 from kind 2, 4 from kind 1.
    EXPECT_THAT(rankings->getIsPurchasedVector(), ElementsAre(3, 4));

    // Each answer replaces its own kind's ranking whole, even with nothing in it, and only that one.
    answer("avatarRanking", R"({"category_type": 1})");
    // Without a category_type the answer belongs to no ranking. If it were taken for kind 2, item
    // 3 would be lost from the purchased items below.
    answer("avatarRanking", R"({"avatar_list": [{"item_id": 1}]})");
    EXPECT_THAT(rankings->getPopularityRanking(), IsEmpty());
    EXPECT_THAT(rankings->getIsPurchasedVector(), ElementsAre(3));
}

using SampleAvatarTest = ModelTest;

// Runs on the plain ModelTest, without the small catalogue written above. An item without
// materials has nothing to draw, so each item on sale and each lead's default clothes must have at
// least one.
TEST_F(SampleAvatarTest, EverythingOnSaleAndEveryLeadCanBeDrawn) {
    std::vector<int> itemIds = each(Avatars::getShopAvatarItems("1"), &BaseItemModel::getItemId);
    EXPECT_FALSE(itemIds.empty());
    for (const int lead : {1, 4, 7}) {
        const std::vector<int> clothes = Avatars::getDefaultPriceAvatarsByID(lead);
        EXPECT_FALSE(clothes.empty()) << lead;
        itemIds.insert(itemIds.end(), clothes.begin(), clothes.end());
    }
    for (const int itemId : itemIds) EXPECT_FALSE(Avatars::getAvatarMaterials(itemId).empty()) << itemId;
}

}  // namespace
