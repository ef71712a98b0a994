#pragma once

#include "BaseClasses/Popup.h"
#include "Models/Shop/ShopItemBaseModel.h"

/// Sells one unit of a set or item. When it closes, its tag tells the popup delegate whether it was bought.
class PurchaseSingleItemPopup final : public Popup {
public:
    static constexpr int kNotBought = 0;
    static constexpr int kBought = 1;

    /// Null without an item.
    static PurchaseSingleItemPopup* create(ShopItemBaseModel* item) {
        return engine::makeWith<PurchaseSingleItemPopup>(&PurchaseSingleItemPopup::initWithItem, item);
    }

    bool initWithItem(ShopItemBaseModel* item);
    ShopItemBaseModel* getShopItemModel() const { return item_; }
    /// The event whose records the purchase refreshes, instead of the first that is open.
    void setEventID(int eventId) { eventId_ = eventId; }

    /// Buys one unit, and asks again for everything that a purchase may change; `eventId` is the running event's.
    static VariantList purchaseBatch(const ShopItemBaseModel* item, std::optional<int> eventId);

private:
    void purchaseItem();
    void didPurchaseItem();

    RefPtr<ShopItemBaseModel> item_;
    std::optional<int> eventId_;
};
