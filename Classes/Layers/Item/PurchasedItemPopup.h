#pragma once

#include "BaseClasses/Popup.h"
#include "Layers/Item/PurchaseItemPopupType.h"
#include "Models/Item/PurchasedItemPopupDelegate.h"
#include "Models/Shop/ShopItemBaseModel.h"

/// Follows the purchase of gacha medals: how many the player has now, and a way to the event gacha.
class PurchasedItemPopup final : public Popup {
public:
    static PurchasedItemPopup* create(PurchaseItemPopupType type, ShopItemBaseModel* item, int count) {
        return engine::makeWith<PurchasedItemPopup>(&PurchasedItemPopup::initWithPurchase, type, item, count);
    }

    bool initWithPurchase(PurchaseItemPopupType type, ShopItemBaseModel* item, int count);
    void setPurchasedPopupDelegate(PurchasedItemPopupDelegate* delegate) { purchasedDelegate_ = delegate; }
    /// Tells the delegate first.
    void show();

private:
    void didTapButton();

    WeakPtr<PurchasedItemPopupDelegate> purchasedDelegate_;
};
