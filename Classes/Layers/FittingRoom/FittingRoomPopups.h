#pragma once

// What the fitting room's popups show and what they read of the player, apart from what their buttons do.

#include "BaseClasses/Popup.h"
#include "BaseClasses/PurchaseButtonWithNumber.h"
#include "BaseClasses/Tags.h"

class AvatarItemModel;

namespace fitting_room {

using Currency = PurchaseButtonWithNumber::PurchaseButtonWithNumberType;

/// The item's price in that currency: 0 where it is not sold for it.
int priceIn(const AvatarItemModel& item, Currency currency);
/// Shows the price on the button, or masks a currency in which the item is not sold.
void showPrice(Popup* popup, int tag, const AvatarItemModel& item, Currency currency);

/// Leaves one of a popup's two buttons, in the middle of its layout.
template <class Layout>
void keepOnly(Popup* popup, int kept, int hidden) {
    setShown(popup, hidden, false);
    if (engine::Node* button = findByTag(popup, kept)) button->setPositionX(Layout::kSize.width / 2);
}

/// The offer of an item that is being tried on, with its picture; the caller docks it and wires its buttons.
Popup* openOffer(AvatarItemModel* item);
/// The notice that the item is bought, with its picture among stars. The balance is the one after the purchase.
Popup* openPurchaseFinished(AvatarItemModel* item, Currency currency);

/// Whether that side's storage holds no more avatars.
bool isStorageFull(bool isRoom);
/// The player's storage and balances, as a purchase starts.
void logBalances();
/// Whether the story waits at an avatar gate, and the room's avatar wears one of the two items that open it.
bool wearsPendingGateItem();

}  // namespace fitting_room
