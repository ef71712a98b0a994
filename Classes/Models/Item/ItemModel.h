#pragma once

#include "Models/Item/BaseItemModel.h"
#include "Models/Item/ItemKinds.h"

/// A consumable item.
class ItemModel final : public BaseItemModel {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(std::string, Description);
    PROPERTY(ItemLv, Lv1);
    PROPERTY(ItemLv2, Lv2);
    /// How much one item adds when it is used.
    PROPERTY(int, Effect);
    PROPERTY(int, SpecialItemFlg);
    PROPERTY(int, GiftFlg);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
};
