#pragma once

#include "Models/LoginBonus/LoginBonusItemInfo.h"

class ShopItemBaseModel;

/// A calendar of daily rewards.
class LoginBonusModel final : public Ref {
public:
    /// The days that carry a limited avatar.
    RefList<LoginBonusItemInfo> getGiftItemInfoList() const;
    /// The shop's entry for the stamp that fills a missed day; null while that is not on sale.
    ShopItemBaseModel* getLoginStampItemModel() const;
    bool isPurchaseLoginStamp() const { return getLoginStampItemModel() != nullptr; }
    /// -1 while the stamp is not on sale.
    int getPurchaseLoginStampEnd() const;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, LoginBonusId, -1);
    PROPERTY(int, LoginStampShopId, -1);
    PROPERTY(std::string, TitleImageFilePath);
    PROPERTY(std::string, GiftThumbnailImagePath);
    PROPERTY(std::string, PopupImagePath);
    PROPERTY(std::string, NoticeText);
    PROPERTY(RefList<LoginBonusItemInfo>, ItemInfoList);
};
