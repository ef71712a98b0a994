/*
 * Fills a present from a map of its master fields and finds the item it names by kind. The item is
 * kept once found, and its description is read through the same lookup.
 */
#include "Models/Present/PresentModel.h"

#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"

void PresentModel::setDataFromMap(const VariantMap& entry) {
    setPresentId(getInt(entry, "id"));
    setType(static_cast<PresentType>(getInt(entry, "type")));
    setItemId(getInt(entry, "item_id"));
    setItemCount(getInt(entry, "item_count"));
    setDescription(getString(entry, "description"));
    setStart(getInt(entry, "start"));
    setEnd(getInt(entry, "end"));
}

BaseItemModel* PresentModel::getItem() const {
    // Only a found item is kept: a null result is looked up again at the next call. Later changes
    // to type or item id don't replace a kept one.
    if (item_) return item_;
    if (getType() == PresentType::Item)
        item_ = ModelManager::getInstance()->getItemModelManager()->getItemById(getItemId());
    if (getType() == PresentType::Avatar) item_ = AvatarItemDBHelper::getAvatarItem(getItemId());
    return item_;
}

std::string PresentModel::getItemDescription() const {
    if (const auto* avatar = dynamic_cast<const AvatarItemModel*>(getItem())) return avatar->getDescription();
    const auto* item = dynamic_cast<const ItemModel*>(getItem());
    return item ? item->getDescription() : "";
}
