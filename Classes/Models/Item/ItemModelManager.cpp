/*
 * Keeps the player's items in a table and joins it with the master on each query. The answers to
 * three actions write the table, and the queries for owned items read it back through
 * `getOwnItems`, so both sides meet only there. Counts are written into the master's shared
 * records.
 */
#include "Models/Item/ItemModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

/// The item box holds each kind of item once, and the masters know some forty kinds.
constexpr std::size_t kMostItemKinds = 1000;

Table ownedItems() {
    return Model::table(Model::TableType::ItemModelList);
}

void saveItem(const VariantMap& data) {
    // Each pair names the table's column first and the answer's key second.
    ownedItems().rewriteFromFirstChange(getList(data, out::kItemList),
                                        {{"item_id", out::kItemMstId}, {"item_count", out::kItemCount}});
}

// Only the count of an existing row changes, so an item used up keeps its row with a count of 0.
void saveUseItem(const VariantMap& data) {
    ownedItems().update(data, {{"item_count", out::kItemCount}}, "where item_id = ?", {getInt(data, out::kItemCd)});
}

// Removing the row first lets one path serve a first and a repeated purchase. The answer's count
// is stored as it is, not added: a row with 3 and an answer of 4 give 4.
void saveBuyItem(const VariantMap& data) {
    ownedItems().remove("where item_id = ?", {getInt(data, out::kItemCd)});
    ownedItems().insert(data, {{"item_id", out::kItemCd}, {"item_count", out::kItemCount}});
}

RefList<ItemModel> ofKind(const RefList<ItemModel>& items, ItemLv lv1, ItemLv2 lv2) {
    return recordsWhere(items, [=](const ItemModel* item) {
        return item->getLv1() == lv1 && (lv2 == ItemLv2::Any || item->getLv2() == lv2);
    });
}

}  // namespace

ItemModelManager::ItemModelManager() {
    stores(action::kItem, saveItem);
    stores(action::kUseItem, saveUseItem);
    stores(action::kBuyItem, saveBuyItem);
    bounds(action::kItem, out::kItemList, kMostItemKinds);
}

// This searches the whole master and does not touch the counts, which stay as the last query for
// owned items left them.
RefList<ItemModel> ItemModelManager::getItemsByLv(ItemLv lv1, ItemLv2 lv2) {
    RefList<ItemModel> items;
    for (const auto& [id, item] : getItemModelMap()) items.push_back(item);
    return ofKind(items, lv1, lv2);
}

RefList<ItemModel> ItemModelManager::getOwnItems() {
    RefList<ItemModel> items;
    for (const Variant& row : ownedItems().rows("order by item_id")) {
        ItemModel* item = getItemById(getInt(row.asMap(), "item_id"));
        // A row whose item the master does not know is skipped, so the list can be shorter than
        // the table.
        if (!item) continue;
        item->setCount(getInt(row.asMap(), "item_count"));
        items.emplace_back(item);
    }
    return items;
}

RefList<ItemModel> ItemModelManager::getOwnItemsByLv(ItemLv lv1, ItemLv2 lv2) {
    return ofKind(getOwnItems(), lv1, lv2);
}

// The table is read once and then filtered for each kind. A kind named twice brings its items
// twice.
RefList<ItemModel> ItemModelManager::getOwnItemsByLv1(const std::vector<ItemLv>& kinds) {
    const RefList<ItemModel> owned = getOwnItems();
    RefList<ItemModel> items;
    for (const ItemLv kind : kinds) std::ranges::copy(ofKind(owned, kind, ItemLv2::Any), std::back_inserter(items));
    return items;
}

RefList<ItemModel> ItemModelManager::getOwnItemsByLv2(ItemLv2 lv2) {
    return recordsWhere(getOwnItems(), [lv2](const ItemModel* item) { return item->getLv2() == lv2; });
}

// Searching the owned items, not the master, refreshes the count and finds only items that have a
// row.
ItemModel* ItemModelManager::getOwnItemByItemId(int itemId) {
    return findRecord(getOwnItems(), &ItemModel::getItemId, itemId);
}
