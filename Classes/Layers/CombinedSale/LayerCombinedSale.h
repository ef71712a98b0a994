#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/CombinedSale/CombinedSaleModel.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;
class Popup;

/// One set sale: its header with the deadline, its description, a grid of its sets and a way to its sample. A set
/// opens the detail popup, from which it is bought; after a purchase the states are redrawn and a popup leads to the
/// present box. An unknown sale, or one that has ended, shows only that it is not on sale.
///
/// Arguments: "combined_sale_id".
class LayerCombinedSale final : public BaseLayerMain, public PopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerCombinedSale* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerCombinedSale>(&LayerCombinedSale::initWithArguments, arguments, scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    /// An end of 0 is no end.
    static bool isWithinSale(int end);
    static std::string getTimeLimitText(int end);

    void popupWillRemove(Popup* popup) override;

private:
    static constexpr int kPurchasedMarkTag = 0;

    /// Null for an unknown id.
    CombinedSaleModel* sale() const;
    /// The sets that can be shown: those whose item is known.
    RefList<CombinedSaleItemModel> sets() const;
    void initWithView();
    Node* makeThumbnailPages(const RefList<CombinedSaleItemModel>& sets);
    void onTouchedThumbnail(int index) { showDetailPopup(index); }
    void showDetailPopup(int index);
    Node* makeDetailPage(const CombinedSaleModel& sale, CombinedSaleItemModel* set);
    Node* makeSamplePage(const CombinedSaleModel& sale) const;
    std::string getDetailPopupTitle(int index) const;
    void purchase(CombinedSaleItemModel* set);
    void showPurchasedPopup();
    void updateThumbnailAndPopupDetailButton();

    RefPtr<ShopItemBaseModel> purchaseItem_;
    RefPtr<Popup> popupDetail_;
    std::map<int, RefPtr<KRTButton>> thumbnailButtons_;
    std::map<int, RefPtr<KRTButton>> detailButtons_;
    int combinedSaleId_ = 0;
};
