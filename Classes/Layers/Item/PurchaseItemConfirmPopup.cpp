/*
 * Stands between the choice of an item and its purchase. Openers go through ask, which compares
 * the jewels with the total before any popup is made, and binds the buttons; buyRequest then gives
 * them the request to put first in their batch.
 */
#include "Layers/Item/PurchaseItemConfirmPopup.h"

#include "Layers/Item/CantPurchasePopup.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Models/Item/ItemRequests.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "layouts/item/purchase.h"

using namespace item_popup;
using Layout = popups::itembox::PurchaseItemConfirmPopup;

void PurchaseItemConfirmPopup::ask(const Ref* owner, ShopItemBaseModel* item, int count,
                                   std::function<void()> purchase) {
    // The product is taken in 64 bits, so a large count cannot wrap round and pass as affordable.
    if (user()->getPoint() < std::int64_t{item->getPointPrice()} * count) return CantPurchasePopup::show();
    auto* popup = createWithShopItemModel(item, count);
    if (!popup) return;
    popup->closeOnTap(Layout::kNo);
    popup->closeOnTap(Layout::kYes, engine::guarded(owner, std::move(purchase)));
    popup->show();
}

Variant PurchaseItemConfirmPopup::buyRequest(const ShopItemBaseModel* item, int count) {
    return requests::buyItem(PayWith::Points, item->getShopId(), count);
}

bool PurchaseItemConfirmPopup::initWithShopItemModel(ShopItemBaseModel* item, int count) {
    if (!initTemplateFor<Layout>("購入確認")) return false;
    hideCloseButton();
    const int balance = user()->getPoint();
    // After ask's check the total is at most the balance, so the remainder shown is not negative:
    // 500 jewels less 3 at 120 leaves 140.
    contentNode_ = addLayout(
        this, Layout::kPath,
        {engine::format("%s x %d", item->getName().c_str(), count), balance, balance - item->getPointPrice() * count});
    addIcon(contentNode_, item, spotIn(Layout::kPath, Layout::kIcon));
    return true;
}
