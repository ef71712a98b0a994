#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/CombinedSale/CombinedSaleModel.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "engine/scene/Node.h"

class KRTButton;
class Popup;

/// Hears what becomes of a set sale popup.
class CombinedSalePopupDelegate {
public:
    /// The popup has gone, however it was closed.
    virtual void combinedSalePopupClosed() {}
    /// The way to the present box was chosen after a purchase; the popups close next.
    virtual void combinedSaleDidPurchasePopupOnPushPresentboxButton() {}

protected:
    ~CombinedSalePopupDelegate() = default;
};

/// A set sale in one popup over the current screen: a page for each set with its purchase button, and the sample.
/// Its owner keeps it, sets its options and calls `show`. A sale that is unknown, or has no set whose item is known,
/// shows nothing.
class CombinedSalePopup final : public Ref, public PopupDelegate {
public:
    static constexpr int kPopupTag = 2001;

    static CombinedSalePopup* createWithCombinedSaleID(int combinedSaleId);
    static CombinedSalePopup* createWithGachaID(int gachaId);

    void setDelegate(CombinedSalePopupDelegate* delegate) { delegate_ = delegate; }
    CombinedSalePopupDelegate* getDelegate() const { return delegate_; }
    CombinedSaleModel* getCombinedSaleModel() const { return sale_; }
    Popup* getCombinedSalePopup() const { return popup_; }
    ShopItemBaseModel* getPurchaseItemModel() const { return purchaseItem_; }

    void setIsShowCombinedSalePopupTitle(bool isShown) { isShowTitle_ = isShown; }
    bool getIsShowCombinedSalePopupTitle() const { return isShowTitle_; }
    /// For the pages of a sale that has no background of its own.
    void setCombinedSalePopupBackground(std::string path) { background_ = std::move(path); }
    const std::string& getCombinedSalePopupBackground() const { return background_; }
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }

    /// Null when there is nothing to show.
    Popup* show();
    std::string getCombinedSalePopupTitle(int index) const;
    void updateCombinedSalePopupPurchaseButtonList();

    void popupWillRemove(Popup* popup) override;
    void popupRemoved(Popup* popup) override;

private:
    using Status = CombinedSaleItemModel::CombinedSaleItemStatus;

    bool initWithSale(CombinedSaleModel* sale);
    RefList<CombinedSaleItemModel> sets() const;
    std::string buttonImage(Status status) const;
    engine::Node* makeSetPage(CombinedSaleItemModel* set, Size& pageSize);
    void showPurchasedPopup();

    CombinedSalePopupDelegate* delegate_ = nullptr;
    RefPtr<CombinedSaleModel> sale_;
    WeakPtr<Popup> popup_;
    std::map<int, RefPtr<KRTButton>> purchaseButtons_;
    RefPtr<ShopItemBaseModel> purchaseItem_;
    std::string background_;
    bool isShowTitle_ = true;
    int index_ = 0;
};
