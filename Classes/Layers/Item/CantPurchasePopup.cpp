#include "Layers/Item/CantPurchasePopup.h"

#include "BaseClasses/Popup.h"

void CantPurchasePopup::show() {
    constexpr int kBackButton = 6;
    Popup* popup = Popup::open(450, "ジュエルが足りません", "popups/itembox/not_enough_point_popup.json");
    if (!popup) return;
    popup->hideCloseButton();
    popup->closeOnTap(kBackButton);
}
