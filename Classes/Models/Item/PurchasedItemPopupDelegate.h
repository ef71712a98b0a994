#pragma once

/// What a screen hears of a purchase that it started.
class PurchasedItemPopupDelegate {
public:
    virtual ~PurchasedItemPopupDelegate() = default;

    /// The result popup is about to show.
    virtual void showPurchaedItemPopup() {}
    /// Its button was tapped after the purchase of a gacha medal.
    virtual void didTapEventGachaButton() {}
};
