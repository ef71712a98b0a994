#pragma once

#include "UtilClasses/Prelude.h"

class Popup;
class PopupDelegate;
class ShopItemBaseModel;
class UseItemPopupDelegate;

/// What an item of the event's shop offers on its button: its use while the player owns some, else its purchase. The
/// shop's cards and the shop page of the event's item information panel both offer it.
class EventItemOffer {
public:
    static bool isOwned(int itemId);

    struct ButtonLook {
        std::string text;
        std::string picture;
    };
    static ButtonLook buttonLook(bool isOwned);

    struct Opened {
        Popup* popup = nullptr;
        /// Whether it uses the item rather than buying it.
        bool isUse = false;
    };
    /// Shows the popup that uses the owned item, or else buys it: by quantity for stamina and beauty, singly for the
    /// rest. `delegate` hears it close; `useDelegate`, when given, hears a use from the use popup and from the stamina
    /// purchase that leads to it. Null when the popup cannot be made.
    static Opened open(ShopItemBaseModel& item, PopupDelegate* delegate, UseItemPopupDelegate* useDelegate = nullptr);
};
