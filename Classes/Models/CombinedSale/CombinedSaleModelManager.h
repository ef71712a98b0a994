#pragma once

#include "Models/CombinedSale/CombinedSaleModel.h"
#include "Models/CombinedSale/CombinedSaleNewcomerInfoModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The set sales. Every query gives the master's own records, brought up to date with the server's state, or null.
class CombinedSaleModelManager final : public AnswerStore {
public:
    CombinedSaleModelManager();

    const std::map<int, RefPtr<CombinedSaleModel>>& getCombinedSaleModelMap();
    CombinedSaleModel* getCombinedSaleModelById(int id) { return recordAt(getCombinedSaleModelMap(), id); }
    CombinedSaleModel* getCombinedSaleModelByGachaId(int gachaId);
    CombinedSaleItemModel* getCombinedSaleItemModelByItemID(int itemId);
    CombinedSaleItemModel* getCombinedSaleItemModelBySetID(int setId);
    /// Whether some sale is on and still has a set to buy.
    bool isPurchaseCombinedSale();

    std::string getPurchasedImagePath();
    CombinedSaleNewcomerInfoModel* getCombinedSaleNewcomerInfo();

private:
    RefList<CombinedSaleItemModel> allSets();

    Master<CombinedSaleModel> master_{"combinedsale/json/combinedsale.json", &CombinedSaleModel::getCombinedSaleId,
                                      "combinedsale_list"};
    RefPtr<CombinedSaleNewcomerInfoModel> newcomerInfo_;
};
