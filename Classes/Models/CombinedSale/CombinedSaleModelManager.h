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
    /// Whether some sale is on and still has a set to buy. The navigation asks at every change of the player, so the
    /// tables are read again only once they have changed.
    bool isPurchaseCombinedSale();

    std::string getPurchasedImagePath();
    CombinedSaleNewcomerInfoModel* getCombinedSaleNewcomerInfo();

private:
    struct Period {
        int start = 0;
        int end = 0;
    };
    /// The periods of the sales that have a set to buy, as the tables of these versions hold them.
    struct OpenSales {
        std::uint64_t salesVersion = 0;
        std::uint64_t setsVersion = 0;
        std::vector<Period> periods;
    };

    RefList<CombinedSaleItemModel> allSets();
    const std::vector<Period>& salesWithASet();

    std::optional<OpenSales> openSales_;

    Master<CombinedSaleModel> master_{"combinedsale/json/combinedsale.json", &CombinedSaleModel::getCombinedSaleId,
                                      "combinedsale_list"};
    RefPtr<CombinedSaleNewcomerInfoModel> newcomerInfo_;
};
