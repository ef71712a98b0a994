#pragma once

#include "Models/Item/ItemModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The item master and what the player owns of it. Every result is the master's own record, whose count each query for
/// owned items brings up to date. An item that has been used up is still listed, with a count of 0.
class ItemModelManager final : public AnswerStore {
public:
    using ItemLv = ::ItemLv;
    using ItemLv2 = ::ItemLv2;

    ItemModelManager();

    bool loadMaster() { return master_.load(); }
    const std::map<int, RefPtr<ItemModel>>& getItemModelMap() { return master_.byId(); }
    ItemModel* getItemById(int itemId) { return master_.find(itemId); }
    RefList<ItemModel> getItemsByLv(ItemLv lv1, ItemLv2 lv2 = ItemLv2::Any);

    /// By ascending id.
    RefList<ItemModel> getOwnItems();
    RefList<ItemModel> getOwnItemsByLv(ItemLv lv1, ItemLv2 lv2 = ItemLv2::Any);
    /// Grouped in the order of `kinds`.
    RefList<ItemModel> getOwnItemsByLv1(const std::vector<ItemLv>& kinds);
    RefList<ItemModel> getOwnItemsByLv2(ItemLv2 lv2);
    ItemModel* getOwnItemByItemId(int itemId);

private:
    Master<ItemModel> master_{"item/json/item.json", &ItemModel::getItemId};
};
