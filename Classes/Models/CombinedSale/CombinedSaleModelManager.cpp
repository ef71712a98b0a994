/*
 * Keeps the server's state of the set sales in two tables, one for the sales' periods and one for
 * the state of their sets, and lays it over the master's records. Each lookup goes through
 * getCombinedSaleModelMap, which applies the rows anew before anything is returned. The question
 * whether something can be bought is asked far more often, so its answer is built from a kept list
 * of periods that lasts until a table's version changes.
 */
#include "Models/CombinedSale/CombinedSaleModelManager.h"

#include <limits>

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

/// No table is ever of this version.
constexpr std::uint64_t kNotKept = std::numeric_limits<std::uint64_t>::max();

Table periods() {
    return Model::table(Model::TableType::CombinedSaleListTable);
}

Table setStates() {
    return Model::table(Model::TableType::CombinedSaleItemListTable);
}

void saveCombinedSaleList(const VariantMap& data) {
    const VariantList& sales = getList(data, out::kCombinedsaleList);
    // Every My Page and shop asks again: an answer that repeats the last one writes nothing, so that what is read of
    // the tables may be kept.
    periods().rewriteFromFirstChange(
        sales, {{"combined_sale_id", out::kCombinedsaleId}, {"start", out::kStart}, {"end", out::kEnd}});
    VariantList sets;
    for (const Variant& sale : sales) {
        for (const Variant& set : getList(sale.asMap(), out::kCombinedsaleItemList)) {
            // An entry that is not a map has no fields to store and gets no row.
            if (!set.isMap()) continue;
            VariantMap entry = set.asMap();
            // The answer nests the sets within their sale, while the table is flat: each row needs
            // the sale's id to find its way back. It goes in under the column's own name, which is
            // why the first column below names no answer key.
            entry["combined_sale_id"] = getInt(sale.asMap(), out::kCombinedsaleId);
            sets.emplace_back(std::move(entry));
        }
    }
    setStates().rewriteRowByRow(sets, {{"combined_sale_id"},
                                       {"item_id", out::kItemId},
                                       {"status", out::kStatus},
                                       {"start", out::kStart},
                                       {"end", out::kEnd},
                                       {"appeal_start", out::kAppealStart},
                                       {"appeal_end", out::kAppealEnd},
                                       Column::text("appeal_file", out::kAppealFile)});
}

}  // namespace

CombinedSaleModelManager::CombinedSaleModelManager() {
    stores(action::kCombinedsaleList, saveCombinedSaleList);
}

// Returns the master's map after writing the stored state into its records. Rows for a sale or set
// that the master lacks are skipped, and a record without a row keeps the values it had.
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
    // The map runs in order of id, so of several sales for one gacha the lowest id is found.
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

// Brings the records up to date first, and so do the two lookups that search this list.
RefList<CombinedSaleItemModel> CombinedSaleModelManager::allSets() {
    RefList<CombinedSaleItemModel> sets;
    for (const auto& [id, sale] : getCombinedSaleModelMap())
        std::ranges::copy(sale->getItemList(), std::back_inserter(sets));
    return sets;
}

// The clock is compared at every call and only the periods are kept: a sale may begin or end
// without any change to the tables.
bool CombinedSaleModelManager::isPurchaseCombinedSale() {
    return std::ranges::any_of(salesWithASet(),
                               [](const Period& period) { return isAvailableNow(period.start, period.end); });
}

// The reference points into openSales_, so it is good only until a later call builds the list
// again.
const std::vector<CombinedSaleModelManager::Period>& CombinedSaleModelManager::salesWithASet() {
    // Both versions are taken before the rows are read. Should a table change in between, the
    // result carries the older version and is built again at the next call.
    const std::uint64_t salesVersion = periods().version();
    const std::uint64_t setsVersion = setStates().version();
    if (openSales_ && openSales_->salesVersion == salesVersion && openSales_->setsVersion == setsVersion)
        return openSales_->periods;
    const auto& sales = getCombinedSaleModelMap();
    std::vector<Period> found;
    // Goes by the rows and not by the map, which also holds sales that the server has not listed.
    for (const Variant& row : periods().rows()) {
        const CombinedSaleModel* sale = recordAt(sales, getInt(row.asMap(), "combined_sale_id"));
        // One purchasable set is enough for the sale to count.
        if (sale && findRecord(sale->getItemList(), &CombinedSaleItemModel::getStatus,
                               CombinedSaleItemModel::CombinedSaleItemStatus::Purchasable))
            found.push_back({sale->getStart(), sale->getEnd()});
    }
    // A master still waiting to be downloaded is read again at the next question.
    openSales_ = OpenSales{salesVersion, setsVersion, std::move(found)};
    // Spoiling one of the two versions is enough, since both must match for the list to be reused.
    if (sales.empty()) openSales_->salesVersion = kNotKept;
    return openSales_->periods;
}

std::string CombinedSaleModelManager::getPurchasedImagePath() {
    return pathFrom(master_.header(), "purchased_image", "combinedsale/thumbnail");
}

CombinedSaleNewcomerInfoModel* CombinedSaleModelManager::getCombinedSaleNewcomerInfo() {
    const VariantMap& entry = getMap(master_.header(), "newcomer_combined_sale_info");
    // Made once from the master's header and then kept. While the header has no such entry the
    // result is null, and the next call tries again.
    if (!newcomerInfo_ && !entry.empty()) newcomerInfo_ = recordFrom<CombinedSaleNewcomerInfoModel>(entry);
    return newcomerInfo_;
}
