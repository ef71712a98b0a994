/*
 * Turns something sold for points into one shop entry, either by copying from an item model or by
 * reading a map. The overloads for avatar items and sale sets only work out the shop id and price,
 * then hand over to the first `create`, the one place where item fields are copied.
 */
#include "Models/Shop/ShopItemBaseModel.h"

#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Item/ItemModel.h"
#include "Models/Shop/SaleSetModel.h"

ShopItemBaseModel* ShopItemBaseModel::create(const BaseItemModel* item, int shopId, int pointPrice) {
    auto* entry = engine::make<ShopItemBaseModel>();
    entry->setItemId(item->getItemId());
    entry->setName(item->getName());
    entry->setThumbnailImagePath(item->getThumbnailImagePath());
    entry->setFrameImagePath(item->getFrameImagePath());
    entry->setShopId(shopId);
    entry->setPointPrice(pointPrice);
    return entry;
}

ShopItemBaseModel* ShopItemBaseModel::create(const AvatarItemModel* item) {
    return create(item, item->getShopID(), item->getPricePoint());
}

ShopItemBaseModel* ShopItemBaseModel::create(const SaleSetModel* set) {
    const ItemModel* item = set->getItemModel();
    // The item is checked first because the first `create` dereferences it, so callers must expect
    // null here.
    return item ? create(item, set->getShopId(), set->getPointPrice()) : nullptr;
}

void ShopItemBaseModel::setDataFromMap(const VariantMap& entry) {
    setItemFromMap(entry);
    setShopId(getInt(entry, "shop_id"));
    setDescription(getString(entry, "description"));
    setCount(getInt(entry, "item_count"));
    setPointPrice(getInt(entry, "point_price"));
    setPrePurchaseLimitCount(getInt(entry, "pre_purchase_limit_count"));
    setItemEffect(getInt(entry, "item_effect"));
    setStart(getInt(entry, "start"));
    setEnd(getInt(entry, "end"));
}
