/*
 * Fills one entry of an appeal from its map and keeps only those of its pictures that are in their
 * period at that moment.
 */
#include "Models/Appeal/AppealImageListModel.h"

#include "Models/User/ServerTime.h"

void AppealImageListModel::setDataFromMap(const VariantMap& entry) {
    setAppealID(getInt(entry, "appeal_id"));
    setPositionID(getInt(entry, "position_id"));
    setViewType(getInt(entry, "view_type"));
    setGroupID(getInt(entry, "group_id"));
    // The id is read back from this record, so setAppealID has to run before this line.
    const auto images = recordsFrom<AppealImageModel>(getList(entry, "image_list"), getAppealID());
    setAppealImageModelList(recordsWhere(
        images, [](const AppealImageModel* image) { return isAvailableNow(image->getStart(), image->getEnd()); }));
}

AppealImageModel* AppealImageListModel::getAppealImageModelByIndex(int index) const {
    const RefList<AppealImageModel> images = getAppealImageModelList();
    // std::ssize is signed, so it compares with the int index without a sign conversion.
    return index >= 0 && index < std::ssize(images) ? images[index].get() : nullptr;
}
