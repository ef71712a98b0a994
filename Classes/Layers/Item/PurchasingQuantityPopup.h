#pragma once

#include "BaseClasses/NumberInput.h"
#include "BaseClasses/Popup.h"
#include "Layers/Item/PurchaseItemPopupType.h"
#include "Models/Item/PurchasedItemPopupDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "Models/Shop/ShopItemBaseModel.h"

/// Lets the player choose how many of an item to buy, and buys them. Storage items are used in the same batch.
class PurchasingQuantityPopup final : public Popup, public NumberInputDelegate {
public:
    /// Null without an item.
    static PurchasingQuantityPopup* createWithItemModel(ShopItemBaseModel* item, PurchaseItemPopupType type) {
        return engine::makeWith<PurchasingQuantityPopup>(&PurchasingQuantityPopup::initWithItemModel, item, type);
    }

    bool initWithItemModel(ShopItemBaseModel* item, PurchaseItemPopupType type);
    void setUseItemPopupDelegate(UseItemPopupDelegate* delegate) { useDelegate_ = delegate; }
    void setPurchasedItemPopupDelegate(PurchasedItemPopupDelegate* delegate) { purchasedDelegate_ = delegate; }
    /// Takes over the whole purchase: the check of the jewels, the confirmation and the request.
    void changePurchaseButtonTouchEndCallback(std::function<void()> action);
    int getPurchaseCount() const { return count_; }
    ShopItemBaseModel* getShopItemModel() const { return item_; }

    void onPushNumberInputButton(NumberInput* input, NumberInputButtonType) override;

private:
    bool isRoom() const { return type_ == PurchaseItemPopupType::RoomStorageUp; }
    bool isStorageUp() const { return isRoom() || type_ == PurchaseItemPopupType::GardenStorageUp; }
    int getStorage() const;
    void selectStorageUp(PurchaseItemPopupType type);
    void showStorageUp();
    void purchaseItem();
    void didPurchaseItem();
    void purchaseStorageUpItem();
    void didPurchaseStorageUpItem();

    WeakPtr<UseItemPopupDelegate> useDelegate_;
    WeakPtr<PurchasedItemPopupDelegate> purchasedDelegate_;
    RefPtr<ShopItemBaseModel> item_;
    PurchaseItemPopupType type_ = PurchaseItemPopupType::Other;
    int count_ = 1;
    RefPtr<Node> sheet_;
    RefPtr<Node> storageIcon_;
};
