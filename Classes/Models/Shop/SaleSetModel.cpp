/*
 * Fills a sale set from its entry, and finds the item it stands for by id in the shared item
 * manager on each call.
 */
#include "Models/Shop/SaleSetModel.h"

#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"

void SaleSetModel::setDataFromMap(const VariantMap& entry) {
    setItemId(getInt(entry, "item_id"));
    setShopId(getInt(entry, "shop_id"));
    setPointPrice(getInt(entry, "point_price"));
}

ItemModel* SaleSetModel::getItemModel() const {
    return ModelManager::getInstance()->getItemModelManager()->getItemById(getItemId());
}
