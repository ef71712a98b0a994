#pragma once

#include "Layers/Item/BaseUseItemPopup.h"
#include "Layers/Item/PurchaseItemPopupType.h"
#include "Models/Shop/ShopItemBaseModel.h"

/// Follows a purchase, and offers to use what was bought at once.
class UseItemPopup final : public BaseUseItemPopup {
public:
    /// Null when the player does not own the item after all.
    static UseItemPopup* createWithAfterPurchase(PurchaseItemPopupType type, ShopItemBaseModel* bought, int count) {
        return engine::makeWith<UseItemPopup>(&UseItemPopup::initWithAfterPurchase, type, bought, count);
    }

    bool initWithAfterPurchase(PurchaseItemPopupType type, ShopItemBaseModel* bought, int count);

private:
    void makeChangePartnerItemPopup(const ShopItemBaseModel* bought, int owned);
    void showResult() override;
};
