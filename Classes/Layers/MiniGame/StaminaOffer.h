#pragma once

#include "Layers/Item/ItemPopupManager.h"

class Popup;

/// What a mini game offers when the stamina for a play runs short: with stamina items at hand, a popup that uses one or
/// buys more; without, the use flow, which then offers to buy. Returns the popup, or null when none asks.
Popup* offerStaminaItems(UseItemPopupDelegate* user, ItemPopupManager::ItemPopupFrom from,
                         PurchaseItemPopupType purchase);
