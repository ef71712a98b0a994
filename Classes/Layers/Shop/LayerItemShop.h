#pragma once

#include "Layers/Item/PurchaseItemPopupType.h"
#include "Layers/Shared/LoginBonusFlash.h"
#include "Models/Item/PurchasedItemPopupDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class LayerShopInterface;

/// The shop's item page: a button for each kind of item, which offers what is on sale of it. Whether a button works
/// is judged once, from the catalogues alone, when the shop is built. Its moves to other screens go through the shop.
class LayerItemShop final : public BaseLayerMain,
                            public LoginBonusFlashDelegate,
                            public UseItemPopupDelegate,
                            public PurchasedItemPopupDelegate {
public:
    static LayerItemShop* create(LayerShopInterface* shop) {
        return engine::makeWith<LayerItemShop>(&LayerItemShop::initWithInterface, shop);
    }
    bool initWithInterface(LayerShopInterface* shop);

    void didUseItem(ItemLv kind, ItemLv2) override;
    void didTapGachaButton() override;
    void didTapMiniGameButton() override;
    void didTapEventGachaButton() override;

    void startLoginBonusFlash() override;
    void finishLoginBonusFlash() override;
    void didPushLayerLoginBonus() override;

private:
    void addBtnLayer();
    void createPurchasePopup();

    PurchaseItemPopupType purchaseType_ = PurchaseItemPopupType::StoryTicket;
    LayerShopInterface* shop_ = nullptr;
    engine::Node* page_ = nullptr;  // the page's layout, which holds the buttons
};
