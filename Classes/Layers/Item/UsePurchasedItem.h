#pragma once

#include "Layers/Item/BaseUseItemPopup.h"

/// Lets the player pick one of the owned items of a kind, and use some of it.
class UsePurchasedItem final : public BaseUseItemPopup {
public:
    /// Null when there is no item to show.
    static UsePurchasedItem* createWithTypeFromItemPage(UseItemPopupType type, RefList<ItemModel> items) {
        return engine::makeWith<UsePurchasedItem>(&UsePurchasedItem::initWithTypeFromItemPage, type, std::move(items));
    }

    bool initWithTypeFromItemPage(UseItemPopupType type, RefList<ItemModel> items);
    /// Runs after a use, before its result shows.
    void setUseCallback(std::function<void()> callback) { useCallback_ = std::move(callback); }
    /// Becomes the delegate of the result popup.
    void setTransmitDelegate(PopupDelegate* delegate) { transmitDelegate_ = delegate; }

private:
    void makeGachaMedalItemPopup(const ItemModel* medal, int owned);
    void addItemStrip();
    Node* getItemPageView();
    void selectItem(ItemModel* item);
    void showItem(ItemModel* item);
    void showResult() override;
    bool explainRefusal(const RequestError& error) override;

    UseItemPopupType type_ = UseItemPopupType::Other;
    RefList<ItemModel> items_;
    std::function<void()> useCallback_;
    WeakPtr<PopupDelegate> transmitDelegate_;
};
