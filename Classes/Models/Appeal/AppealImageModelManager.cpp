/*
 * Finds an appeal's entries by reading its JSON file, turning them into records and filtering them
 * by group and then by place. Nothing is kept between calls.
 */
#include "Models/Appeal/AppealImageModelManager.h"

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "engine/base/FileUtils.h"

namespace {

VariantList entriesOf(int appealId) {
    // Answers name appeals that have no file, to say that there is none.
    const std::string path = engine::format("image_appeal_v2/json/image_appeal_v2_%d.json", appealId);
    // A missing file gives an empty list, so the queries below end in no records or null rather
    // than in an error.
    if (engine::FileUtils::isFileExist(path)) return getList(JsonUtils::getMapFromFilePath(path), "appeal_list");
    LOG("訴求画像がありません / %d", appealId);
    return {};
}

}  // namespace

AppealImageListModel* AppealImageModelManager::getAppealImageListModelByID(int appealId, int positionId,
                                                                           int groupId) const {
    // The group narrows the entries first, since the same place can occur in more than one group.
    return findRecord(getAppealImageListModelVectorByGroupID(appealId, groupId), &AppealImageListModel::getPositionID,
                      positionId);
}

RefList<AppealImageListModel> AppealImageModelManager::getAppealImageListModelVectorByGroupID(int appealId,
                                                                                              int groupId) const {
    return recordsWhere(recordsFrom<AppealImageListModel>(entriesOf(appealId)), [=](const AppealImageListModel* entry) {
        // The file is chosen by the appeal's id, but each entry must carry that id as well.
        return entry->getAppealID() == appealId && entry->getGroupID() == groupId;
    });
}
