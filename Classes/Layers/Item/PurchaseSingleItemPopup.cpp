/*
 * Sells one unit through the shared confirmation, then sends the purchase together with the
 * requests that refresh what it may have changed. The tag carries the outcome: it starts as
 * kNotBought and becomes kBought only when the batch is done, so cancelling leaves it as it was.
 */
#include "Layers/Item/PurchaseSingleItemPopup.h"

#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/PurchaseItemConfirmPopup.h"
#include "Models/Mail/MailRequests.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/item/purchase.h"

using namespace item_popup;
using Layout = popups::shop::ShopPurchaseSingleItem;

bool PurchaseSingleItemPopup::initWithItem(ShopItemBaseModel* item) {
    if (!item || !initTemplateFor<Layout>("購入しますか")) return false;
    setTag(kNotBought);
    hideCloseButton();
    item_ = item;
    Node* sheet = addLayout(this, Layout::kPath, {item->getName(), item->getPointPrice()});
    addIcon(sheet, item, spotIn(Layout::kPath, Layout::kIcon));
    closeOnTap(Layout::kCancel);
    onTap(sheet, Layout::kPurchase,
          [this] { PurchaseItemConfirmPopup::ask(this, item_, 1, [this] { purchaseItem(); }); });
    return true;
}

VariantList PurchaseSingleItemPopup::purchaseBatch(const ShopItemBaseModel* item, std::optional<int> eventId) {
    // The purchase leads the batch, ahead of the lists that should already show its effect.
    VariantList batch{PurchaseItemConfirmPopup::buyRequest(item, 1)};
    Request::append(batch, {action::kGetPresent, action::kCombinedsaleList, action::kStatus, action::kBannerList,
                            action::kBirthdaysaleList});
    batch.push_back(requests::letters());
    // The presents were asked for above: a second answer would only store the same list again.
    Request::append(batch, {action::kSpecialStory, action::kStill, action::kItem, action::kAvatar});
    // Without an event the two event records are left out, as there is no id to ask with.
    if (eventId) requests::appendInEvent(batch, {action::kEventStoryStatus, action::kEventMatchItem}, *eventId);
    return batch;
}

void PurchaseSingleItemPopup::purchaseItem() {
    // An id given through setEventID wins over the current event's; either may be absent.
    sendBatch(this, purchaseBatch(item_, eventId_ ? eventId_ : currentEventId()),
              {.done = [this] { didPurchaseItem(); }});
}

void PurchaseSingleItemPopup::didPurchaseItem() {
    // The tag is set before hiding, because the delegate reads it when the popup closes.
    setTag(kBought);
    hide();
}
