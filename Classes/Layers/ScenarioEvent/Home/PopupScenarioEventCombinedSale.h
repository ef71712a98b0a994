#pragma once

#include "BaseClasses/Popup.h"
#include "Models/CombinedSale/CombinedSaleItemModel.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"

class Navigator;

/// "今のあなたにおすすめ!": an event's support sets, a page each, to buy with jewels. It remembers a purchase, so that
/// the screen beneath may redraw when it closes.
class PopupScenarioEventCombinedSale final : public Popup {
public:
    /// `scene` is the navigator of the screen that opens it, to which a bought set's present box button leads.
    static PopupScenarioEventCombinedSale* createByVecItemModel(const RefList<CombinedSaleItemModel>& sets,
                                                                ScenarioEventCommonModel* common, int startPage,
                                                                Navigator* scene) {
        return engine::makeWith<PopupScenarioEventCombinedSale>(&PopupScenarioEventCombinedSale::initByAvatarItemIDs,
                                                                sets, common, startPage, scene);
    }

    bool getIsPurchaseDone() const { return isPurchaseDone_; }
    void setIsPurchaseDone(bool isDone) { isPurchaseDone_ = isPurchaseDone_ || isDone; }

private:
    bool initByAvatarItemIDs(const RefList<CombinedSaleItemModel>& sets, ScenarioEventCommonModel* common,
                             int startPage, Navigator* scene);

    bool isPurchaseDone_ = false;
};
