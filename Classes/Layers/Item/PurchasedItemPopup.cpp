/*
 * Reports a finished medal purchase from the player's refreshed items and passes a tap on the
 * gacha button to the delegate. It must be made after the item list has been fetched again, since
 * the count before the purchase is worked out backwards from it.
 */
#include "Layers/Item/PurchasedItemPopup.h"

#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "layouts/item/purchase.h"

using Layout = popups::itembox::DidPurchaseItemPopup;

bool PurchasedItemPopup::initWithPurchase(PurchaseItemPopupType type, ShopItemBaseModel* item, int count) {
    if (!initTemplateFor<Layout>("購入完了")) return false;
    // Other types get the bare template, without counts or a gacha button.
    if (type != PurchaseItemPopupType::GachaMedal) return true;

    const ItemModel* owned = ModelManager::getInstance()->getItemModelManager()->getOwnItemByItemId(item->getItemId());
    const int bought = item->getCount() * count;
    // With 10 medals to a unit, 3 units bought and 45 owned now, the sheet shows 15 and 45.
    // Without an owned record, it shows 0 and 30.
    const int after = owned ? owned->getCount() : bought;
    addByJSON(Layout::kPath,
              withPlaceholders({owned ? owned->getName() : item->getName(), "ガチャメダル", after - bought, after}));
    onTap(this, Layout::kGacha, [this] { didTapButton(); });
    return true;
}

void PurchasedItemPopup::show() {
    if (purchasedDelegate_) purchasedDelegate_->showPurchaedItemPopup();
    Popup::show();
}

void PurchasedItemPopup::didTapButton() {
    if (purchasedDelegate_) purchasedDelegate_->didTapEventGachaButton();
    hide();
}
