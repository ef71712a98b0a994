/*
 * Declares a page that is at once a layer in the offer popup and the delegate that hears when a
 * purchase popup closes. The factory builds the whole page from the set, and the offer popup is
 * attached afterwards through its setter, so popup_ is still empty during init. The purchase
 * button doubles as the page's state, since isBought() only looks at whether it exists.
 */
#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/CombinedSale/CombinedSaleItemModel.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "engine/scene/Layer.h"
#include "layouts/event/home.h"

class KRTButton;
class Navigator;
class PopupScenarioEventCombinedSale;

/// One support set of the offer popup: its item, what it holds, and its purchase button, which becomes the bought mark
/// once the set is bought.
class PageScenarioEventCombinedSale final : public engine::Layer, public PopupDelegate {
public:
    static constexpr Size kSize = layout::scenario_event::CombinedSalePage::kSize;

    static PageScenarioEventCombinedSale* createByAvatarItemID(CombinedSaleItemModel* set,
                                                               ScenarioEventCommonModel* common, Navigator* scene) {
        return engine::makeWith<PageScenarioEventCombinedSale>(&PageScenarioEventCombinedSale::initByAvatarItemID, set,
                                                               common, scene);
    }

    PopupScenarioEventCombinedSale* getPopupCombinedSale() const { return popup_.get(); }
    void setPopupCombinedSale(PopupScenarioEventCombinedSale* popup);
    bool isBought() const { return !purchaseButton_; }

    /// The lines of what a set holds.
    static std::string setItemsListText(const CombinedSaleItemModel& set);

    void popupWillRemove(Popup* popup) override;

private:
    bool initByAvatarItemID(CombinedSaleItemModel* set, ScenarioEventCommonModel* common, Navigator* scene);
    void drawPurchaseButton();
    void drawDidPurchaseBtn();
    void onPushPurchaseButton();
    void combinedSaleDidPurchasePopupOnPushPresentboxButton();

    engine::Node* content_ = nullptr;
    // Held strongly, so the set stays alive as long as its page can still be tapped.
    RefPtr<CombinedSaleItemModel> set_;
    RefPtr<ScenarioEventCommonModel> commonModel_;
    KRTButton* purchaseButton_ = nullptr;
    // Weak because the offer popup holds this page in its node tree; a strong reference back would
    // keep both alive for good.
    WeakPtr<PopupScenarioEventCombinedSale> popup_;
    WeakPtr<Navigator> scene_;
};
