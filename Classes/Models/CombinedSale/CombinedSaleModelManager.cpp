#include "Models/CombinedSale/CombinedSaleModelManager.h"

#include "Models/Model.h"

namespace {

Table periods() {
    return Model::table(Model::TableType::CombinedSaleListTable);
}

Table setStates() {
    return Model::table(Model::TableType::CombinedSaleItemListTable);
}

void saveCombinedSaleList(const VariantMap& data) {
    const VariantList& sales = getList(data, "combinedsale_list");
    periods().rewrite(sales, {{"combined_sale_id", "combinedsale_id"}, {"start"}, {"end"}});
    setStates().remove();
    for (const Variant& sale : sales) {
        const Column id = Column::fixed("combined_sale_id", getInt(sale.asMap(), "combinedsale_id"));
        setStates().insertAll(getList(sale.asMap(), "combinedsale_item_list"), {id,
                                                                                {"item_id"},
                                                                                {"status"},
                                                                                {"start"},
                                                                                {"end"},
                                                                                {"appeal_start"},
                                                                                {"appeal_end"},
                                                                                Column::text("appeal_file")});
    }
}

}  // namespace

CombinedSaleModelManager::CombinedSaleModelManager() {
    stores("combinedsaleList", saveCombinedSaleList);
}

const std::map<int, RefPtr<CombinedSaleModel>>& CombinedSaleModelManager::getCombinedSaleModelMap() {
    const auto& sales = master_.byId();
    for (const Variant& row : periods().rows()) {
        CombinedSaleModel* sale = recordAt(sales, getInt(row.asMap(), "combined_sale_id"));
        if (!sale) continue;
        sale->setStart(getInt(row.asMap(), "start"));
        sale->setEnd(getInt(row.asMap(), "end"));
    }
    for (const Variant& row : setStates().rows()) {
        const CombinedSaleModel* sale = recordAt(sales, getInt(row.asMap(), "combined_sale_id"));
        if (!sale) continue;
        auto* set = findRecord(sale->getItemList(), &CombinedSaleItemModel::getItemId, getInt(row.asMap(), "item_id"));
        if (set) set->setStateFromRow(row.asMap());
    }
    return sales;
}

CombinedSaleModel* CombinedSaleModelManager::getCombinedSaleModelByGachaId(int gachaId) {
    for (const auto& [id, sale] : getCombinedSaleModelMap()) {
        if (sale->getGachaMstId() == gachaId) return sale;
    }
    return nullptr;
}

CombinedSaleItemModel* CombinedSaleModelManager::getCombinedSaleItemModelByItemID(int itemId) {
    return findRecord(allSets(), &CombinedSaleItemModel::getItemId, itemId);
}

CombinedSaleItemModel* CombinedSaleModelManager::getCombinedSaleItemModelBySetID(int setId) {
    return findRecord(allSets(), &CombinedSaleItemModel::getSetId, setId);
}

RefList<CombinedSaleItemModel> CombinedSaleModelManager::allSets() {
    RefList<CombinedSaleItemModel> sets;
    for (const auto& [id, sale] : getCombinedSaleModelMap())
        std::ranges::copy(sale->getItemList(), std::back_inserter(sets));
    return sets;
}

bool CombinedSaleModelManager::isPurchaseCombinedSale() {
    const auto& sales = getCombinedSaleModelMap();
    return std::ranges::any_of(periods().rows(), [&](const Variant& row) {
        const CombinedSaleModel* sale = recordAt(sales, getInt(row.asMap(), "combined_sale_id"));
        return sale && isAvailableNow(sale->getStart(), sale->getEnd()) &&
               findRecord(sale->getItemList(), &CombinedSaleItemModel::getStatus,
                          CombinedSaleItemModel::CombinedSaleItemStatus::Purchasable);
    });
}

std::string CombinedSaleModelManager::getPurchasedImagePath() {
    return pathFrom(master_.header(), "purchased_image", "combinedsale/thumbnail");
}

CombinedSaleNewcomerInfoModel* CombinedSaleModelManager::getCombinedSaleNewcomerInfo() {
    const VariantMap& entry = getMap(master_.header(), "newcomer_combined_sale_info");
    if (!newcomerInfo_ && !entry.empty()) newcomerInfo_ = recordFrom<CombinedSaleNewcomerInfoModel>(entry);
    return newcomerInfo_;
}
