#include "Layers/Item/PurchaseSingleItemPopup.h"

#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/PurchaseItemConfirmPopup.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"

using namespace item_popup;

bool PurchaseSingleItemPopup::initWithItem(ShopItemBaseModel* item) {
    if (!item || !initByTemplate(530, "購入しますか")) return false;
    setTag(kNotBought);
    hideCloseButton();
    item_ = item;
    Node* sheet =
        addLayout(this, "popups/shop/shop_purchase_single_item.json", {item->getName(), item->getPointPrice()});
    addIcon(sheet, item, {130, 240});
    closeOnTap(kCancelButton);
    onTap(sheet, kPurchaseButton,
          [this] { PurchaseItemConfirmPopup::ask(this, item_, 1, [this] { purchaseItem(); }); });
    return true;
}

void PurchaseSingleItemPopup::purchaseItem() {
    VariantList batch{PurchaseItemConfirmPopup::buyRequest(item_, 1)};
    Request::append(batch, {"getPresent", "combinedsaleList", "status", "bannerList", "birthdaysaleList"});
    batch.push_back(Request::getRequestParam("letter", {{"letter_type", 0}}));
    Request::append(batch, {"getPresent", "specialStory", "still", "item", "avatar"});
    if (const auto eventId = currentEventId()) {
        for (const char* action : {"eventStoryStatus", "eventMatchItem"}) {
            batch.push_back(Request::getRequestParam(action, {{"event_mst_id", *eventId}}));
        }
    }
    sendBatch(this, std::move(batch), {.done = [this] { didPurchaseItem(); }});
}

void PurchaseSingleItemPopup::didPurchaseItem() {
    setTag(kBought);
    hide();
}
