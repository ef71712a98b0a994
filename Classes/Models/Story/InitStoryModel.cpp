#include "Models/Story/InitStoryModel.h"

#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Network/Actions.h"

namespace {

BaseItemModel* itemOf(const Variant& entry) {
    return ModelManager::getInstance()->getItemModelManager()->getItemById(getInt(entry.asMap(), "item_mst_id"));
}

}  // namespace

InitStoryModel::InitStoryModel() {
    stores(action::kInitStory, &InitStoryModel::saveInitStory);
}

RefList<BaseItemModel> InitStoryModel::getItemFromTicket(const VariantList& entries) {
    RefList<BaseItemModel> items;
    for (const Variant& entry : entries) {
        if (BaseItemModel* item = itemOf(entry)) items.emplace_back(item);
    }
    return items;
}

void InitStoryModel::saveInitStory(const VariantMap& data) {
    const VariantList& entries = getList(data, "item_list");
    for (const Variant& entry : entries) {
        if (BaseItemModel* item = itemOf(entry)) item->setCount(getInt(entry.asMap(), "item_count"));
    }
    setItems(getItemFromTicket(entries));
}
