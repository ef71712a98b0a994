#pragma once

#include "Models/Item/ItemKinds.h"

/// What a screen hears of an item use that it started.
class UseItemPopupDelegate {
public:
    virtual ~UseItemPopupDelegate() = default;

    /// The server has accepted the use; the result popup follows.
    virtual void didUseItem(ItemLv, ItemLv2) {}
    /// The player has confirmed the result popup.
    virtual void didFinishConfirmUseItem(ItemLv, ItemLv2) {}

    // The buttons that follow a gacha point item, a stamina item and a gacha medal.
    virtual void didTapGachaButton() {}
    virtual void didTapMiniGameButton() {}
    virtual void didTapEventGachaButton() {}
};
