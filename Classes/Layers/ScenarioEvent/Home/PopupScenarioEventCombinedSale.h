#pragma once

#include "BaseClasses/Popup.h"
#include "Models/CombinedSale/CombinedSaleItemModel.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"

/// "今のあなたにおすすめ!": an event's support sets, a page each, to buy with jewels. It remembers a purchase, so that
/// the screen beneath may redraw when it closes.
class PopupScenarioEventCombinedSale final : public Popup {
public:
    static PopupScenarioEventCombinedSale* createByVecItemModel(const RefList<CombinedSaleItemModel>& sets,
                                                                ScenarioEventCommonModel* common, int startPage) {
        return engine::makeWith<PopupScenarioEventCombinedSale>(&PopupScenarioEventCombinedSale::initByAvatarItemIDs,
                                                                sets, common, startPage);
    }

    bool getIsPurchaseDone() const { return isPurchaseDone_; }
    void setIsPurchaseDone(bool isDone) { isPurchaseDone_ = isPurchaseDone_ || isDone; }

private:
    bool initByAvatarItemIDs(const RefList<CombinedSaleItemModel>& sets, ScenarioEventCommonModel* common,
                             int startPage);

    bool isPurchaseDone_ = false;
};
