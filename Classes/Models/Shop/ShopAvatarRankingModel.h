#pragma once

#include "Models/Avatar/AvatarItemModel.h"

/// One place in a ranking of the avatar shop.
class ShopAvatarRankingModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setItemID(getInt(entry, "item_id"));
        setIsPurchased(getInt(entry, "buy_item_flg") != 0);
    }

    PROPERTY(int, ItemID);
    REF_PROPERTY(AvatarItemModel, AvatarItemModel);
    PROPERTY(bool, IsPurchased);
};
