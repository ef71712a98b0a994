#pragma once

#include "Models/Item/BaseItemModel.h"

class AvatarItemModel;
class SaleSetModel;

/// Something on sale for points. The purchase popups take this, whatever it was made from.
class ShopItemBaseModel final : public BaseItemModel {
public:
    /// An entry that sells `item`, with no description, count or period.
    static ShopItemBaseModel* create(const BaseItemModel* item, int shopId, int pointPrice);
    static ShopItemBaseModel* create(const AvatarItemModel* item);
    /// For a set of a set sale or birthday sale. Null when the item master lacks its item.
    static ShopItemBaseModel* create(const SaleSetModel* set);

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, ShopId);
    PROPERTY(std::string, Description);
    PROPERTY(int, PointPrice);
    PROPERTY(int, PrePurchaseLimitCount);
    PROPERTY(int, ItemEffect);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
};
