/*
 * Reads a sale and its sets from one master entry, with every picture path resolved under a folder
 * named after the sale's id. The start and end are not read here, since they come from the
 * server's table.
 */
#include "Models/CombinedSale/CombinedSaleModel.h"

namespace {

// The sale with id 12 has its pictures under combinedsale/thumbnail/12.
std::string folderOf(const VariantMap& entry) {
    return "combinedsale/thumbnail/" + std::to_string(getInt(entry, "combinedsale_id"));
}

}  // namespace

void CombinedSaleModel::setDataFromMap(const VariantMap& entry) {
    setCombinedSaleId(getInt(entry, "combinedsale_id"));
    setGachaMstId(getInt(entry, "gacha_mst_id"));
    setSampleTitle(getString(entry, "sample_title"));
    setDescription(getString(entry, "description"));
    setSamplePath(pathFrom(entry, "sample_image", folderOf(entry)));
    setTitlePath(pathFrom(entry, "header_image", folderOf(entry)));
    setDetailBackgroundPath(pathFrom(entry, "detail_bg_image", folderOf(entry)));
    setButtonPurchasePointPath(pathFrom(entry, "button_purchase_point", folderOf(entry)));
    setButtonCollectionSamplePath(pathFrom(entry, "button_collection_sample", folderOf(entry)));
    setButtonPurchasedPath(pathFrom(entry, "button_purchased", folderOf(entry)));
    setButtonPurchaseNowPath(pathFrom(entry, "button_purchase_now", folderOf(entry)));
    // The sets get the sale's folder passed along, because their own entries are read without the
    // sale's id.
    setItemList(recordsFrom<CombinedSaleItemModel>(getList(entry, "combinedsale_item_list"), folderOf(entry)));
}

std::map<int, RefPtr<CombinedSaleItemModel>> CombinedSaleModel::getItemListMap() const {
    std::map<int, RefPtr<CombinedSaleItemModel>> sets;
    // The map shares the sale's own records. Of two sets with the same item id, the later one
    // stays.
    for (CombinedSaleItemModel* set : getItemList()) sets[set->getItemId()] = set;
    return sets;
}
