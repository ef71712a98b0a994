/*
 * Opens the notice without the usual close button, so its own back button closes it.
 */
#include "Layers/Item/CantPurchasePopup.h"

#include "BaseClasses/Popup.h"
#include "layouts/item/purchase.h"

void CantPurchasePopup::show() {
    using Layout = popups::itembox::NotEnoughPointPopup;
    Popup* popup = Popup::open<Layout>("ジュエルが足りません");
    if (!popup) return;
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kBack);
}
