#pragma once

#include "BaseClasses/Popup.h"
#include "Layers/Item/PurchaseItemPopupType.h"
#include "Layers/Item/UseItemPopupType.h"
#include "Models/Item/ItemModel.h"
#include "Models/Item/PurchasedItemPopupDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "ScreenKit/SceneSource.h"

class Navigator;

/// Lets any screen offer the use or the purchase of an item. Delegates may be null, and are held weakly.
class ItemPopupManager final : public Ref {
public:
    /// Where a use flow starts. Only stamina items care.
    enum class ItemPopupFrom { Screen, MiniGame, EventMiniGame };

    /// Also clears the popup delegate, so call `setDelegate` and start the flow on the same result.
    static ItemPopupManager* getInstance();
    /// The flows and their popups open screens over whichever scene shows as they act; the app tells them which,
    /// each time they ask. Without a source, or while none shows, they open none.
    static SceneSource& scenes();

    /// Offers the owned items of a kind, or their purchase when there are none.
    void showUseItemFlow(ItemLv kind, UseItemPopupDelegate* useDelegate, ItemPopupFrom from = ItemPopupFrom::Screen);
    /// The same over several kinds, listed together as "other" items.
    void showUseItemFlow(const std::vector<ItemLv>& kinds, UseItemPopupDelegate* useDelegate);
    void showPurchaseItemFlow(PurchaseItemPopupType type, UseItemPopupDelegate* useDelegate = nullptr,
                              PurchasedItemPopupDelegate* purchasedDelegate = nullptr);
    void showItemNotFoundPopup(PurchaseItemPopupType type, UseItemPopupDelegate* useDelegate);

    /// Makes the next use flow, if it is for elegance or queen degree, start with the choice of using or buying.
    void setIsShowConfirmPopup() { isShowConfirmPopup_ = true; }
    /// Hears the result popup of the next use.
    void setDelegate(PopupDelegate* delegate) { delegate_ = delegate; }
    void removeDelegate() { clearDelegate(); }
    void clearDelegate() { delegate_ = nullptr; }

private:
    void showChoicePopup(const std::string& title, PurchaseItemPopupType purchaseType,
                         UseItemPopupDelegate* useDelegate);
    void createUseItemPopup(UseItemPopupDelegate* useDelegate);

    UseItemPopupType useType_ = UseItemPopupType::StoryTicket;
    RefList<ItemModel> items_;
    WeakPtr<PopupDelegate> delegate_;
    bool isShowConfirmPopup_ = false;
};
