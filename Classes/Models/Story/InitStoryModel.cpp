/*
 * Takes the answer to the request that starts a story, writes the given counts into the item
 * master's records, and keeps those records as its list. Both steps look items up by id through
 * `itemOf`.
 */
#include "Models/Story/InitStoryModel.h"

#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

BaseItemModel* itemOf(const Variant& entry) {
    return ModelManager::getInstance()->getItemModelManager()->getItemById(getInt(entry.asMap(), out::kItemMstId));
}

}  // namespace

InitStoryModel::InitStoryModel() {
    stores(action::kInitStory, &InitStoryModel::saveInitStory);
}

RefList<BaseItemModel> InitStoryModel::getItemFromTicket(const VariantList& entries) {
    RefList<BaseItemModel> items;
    for (const Variant& entry : entries) {
        // Ids that the item master does not know are dropped, so the result can be shorter than
        // `entries`.
        if (BaseItemModel* item = itemOf(entry)) items.emplace_back(item);
    }
    return items;
}

void InitStoryModel::saveInitStory(const VariantMap& data) {
    const VariantList& entries = getList(data, out::kItemList);
    for (const Variant& entry : entries) {
        // Sets the count on the record that the item manager returns, not on a copy made here.
        if (BaseItemModel* item = itemOf(entry)) item->setCount(getInt(entry.asMap(), out::kItemCount));
    }
    setItems(getItemFromTicket(entries));
}
