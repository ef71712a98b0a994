/*
 * Fills a set from two sources: the master entry gives its texts, picture and contents, and a
 * stored row gives the server's status and periods. The row is applied later and can be applied
 * again, as it touches none of the contents.
 */
#include "Models/CombinedSale/CombinedSaleItemModel.h"

#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"

void CombinedSaleItemModel::setDataFromMap(const std::string& folder, const VariantMap& entry) {
    setSetId(getInt(entry, "set_id"));
    // The master marks line breaks as <br>, which become real newlines here.
    setSubTitle(CommonUtility::getReplaceString(getString(entry, "sub_title"), "<br>", "\n"));
    setDetailPath(pathFrom(entry, "other_detail_image", folder));
    // The ids are turned into present records here, once, while the entry is read.
    setItemVector(ModelManager::getInstance()->getPresentModelManager()->getPresentsByIds(
        intsFrom(getList(entry, "present_list"), "present_id")));
    SaleSetModel::setDataFromMap(entry);
}

void CombinedSaleItemModel::setStateFromRow(const VariantMap& row) {
    setStatus(static_cast<CombinedSaleItemStatus>(getInt(row, "status")));
    setStart(getInt(row, "start"));
    setEnd(getInt(row, "end"));
    setAppealStart(getInt(row, "appeal_start"));
    setAppealEnd(getInt(row, "appeal_end"));
    setAppealFile(getString(row, "appeal_file"));
}

// The appeal picture has a period of its own, apart from the set's start and end.
bool CombinedSaleItemModel::getIsDisplayAppealImage() const {
    return isAvailableNow(getAppealStart(), getAppealEnd());
}
