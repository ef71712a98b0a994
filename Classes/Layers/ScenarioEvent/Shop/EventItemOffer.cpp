/*
 * Decides from the player's own stock whether an item of the event's shop is used or bought, and
 * opens the popup for it. The stock is looked up afresh on opening, so the popup follows the count
 * at that moment and not the look a button was given earlier.
 */
#include "Layers/ScenarioEvent/Shop/EventItemOffer.h"

#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Layers/Item/PurchasingQuantityPopup.h"
#include "Layers/Item/UsePurchasedItem.h"
#include "Models/Item/ItemKinds.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "Models/Stores.h"

bool EventItemOffer::isOwned(int itemId) {
    const ItemModel* owned = stores::items()->getOwnItemByItemId(itemId);
    return owned && owned->getCount() > 0;
}

EventItemOffer::ButtonLook EventItemOffer::buttonLook(bool isOwned) {
    if (isOwned) return {"使う", "scenario_event/scenario_event_button_pink_2.png"};
    return {"購入", "scenario_event/scenario_event_button_pink_1.png"};
}

EventItemOffer::Opened EventItemOffer::open(ShopItemBaseModel& item, PopupDelegate* delegate,
                                            UseItemPopupDelegate* useDelegate) {
    Opened opened;
    // A record with a count of 0 is treated like no record at all and leads to the purchase, by
    // the same test as isOwned.
    if (ItemModel* owned = stores::items()->getOwnItemByItemId(item.getItemId()); owned && owned->getCount() > 0) {
        // An owned item of a kind other than BeautyUp is used through the stamina popup.
        const auto type = owned->getLv1() == ItemLv::BeautyUp ? UseItemPopupType::BeautyUp
                                                              : UseItemPopupType::StaminaFromEventMiniGame;
        UsePurchasedItem* use = UsePurchasedItem::createWithTypeFromItemPage(type, {owned});
        if (use && useDelegate) use->setUseItemDelegate(useDelegate);
        opened = {use, true};
    } else {
        // The player may have no record of this item, so its kind comes from the item list and not
        // from his stock.
        const ItemModel* master = stores::items()->getItemById(item.getItemId());
        const ItemLv kind = master ? master->getLv1() : ItemLv{};
        if (kind == ItemLv::StaminaRecovery) {
            auto* quantity =
                PurchasingQuantityPopup::createWithItemModel(&item, PurchaseItemPopupType::StaminaFromEventMiniGame);
            if (quantity && useDelegate) quantity->setUseItemPopupDelegate(useDelegate);
            opened.popup = quantity;
        } else if (kind == ItemLv::BeautyUp) {
            opened.popup = PurchasingQuantityPopup::createWithItemModel(&item, PurchaseItemPopupType::BeautyUp);
        } else {
            opened.popup = PurchaseSingleItemPopup::create(&item);
        }
    }
    // A use popup that could not be made has already set isUse, so a fresh Opened is returned to
    // clear that too.
    if (!opened.popup) return {};
    opened.popup->setDelegate(delegate);
    opened.popup->show();
    return opened;
}
