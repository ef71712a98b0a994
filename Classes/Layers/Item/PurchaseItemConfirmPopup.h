#pragma once

#include "BaseClasses/Popup.h"
#include "Models/Shop/ShopItemBaseModel.h"

/// Asks for the last word on a purchase, and shows the jewels before and after it.
class PurchaseItemConfirmPopup final : public Popup {
public:
    static PurchaseItemConfirmPopup* createWithShopItemModel(ShopItemBaseModel* item, int count) {
        return engine::makeWith<PurchaseItemConfirmPopup>(&PurchaseItemConfirmPopup::initWithShopItemModel, item,
                                                          count);
    }
    /// Shows the confirmation, whose OK runs `purchase` unless `owner` is gone; or says that jewels are short.
    static void ask(const Ref* owner, ShopItemBaseModel* item, int count, std::function<void()> purchase);
    /// The request that buys `count` units for jewels.
    static Variant buyRequest(const ShopItemBaseModel* item, int count);

    bool initWithShopItemModel(ShopItemBaseModel* item, int count);
    /// Holds the two buttons, which do nothing until the opener binds them.
    Node* getContentNode() const { return contentNode_; }

private:
    RefPtr<Node> contentNode_;
};
