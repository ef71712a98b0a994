#pragma once

#include "Models/Avatar/AvatarItemModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// One place in a ranking of the avatar shop.
class ShopAvatarRankingModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setItemID(getInt(entry, out::kItemId));
        setIsPurchased(getInt(entry, out::kBuyItemFlg) != 0);
    }

    PROPERTY(int, ItemID);
    REF_PROPERTY(AvatarItemModel, AvatarItemModel);
    PROPERTY(bool, IsPurchased);
};
