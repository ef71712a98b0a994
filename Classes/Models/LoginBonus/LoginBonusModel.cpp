/*
 * Reads a calendar and its days from the master. The shop's entry for the stamp is not kept but
 * looked up by its shop id at each call, so the answers about its sale follow the shop's current
 * list.
 */
#include "Models/LoginBonus/LoginBonusModel.h"

#include "Models/Shop/ShopDataManager.h"

namespace {

// The calendar's pictures lie in a folder named by its id: id 12 gives "loginstamp/thumbnail/12".
std::string folderOf(const VariantMap& entry) {
    return "loginstamp/thumbnail/" + std::to_string(getInt(entry, "loginstamp_mst_id"));
}

}  // namespace

void LoginBonusModel::setDataFromMap(const VariantMap& entry) {
    setLoginBonusId(getInt(entry, "loginstamp_mst_id"));
    setLoginStampShopId(getInt(entry, "shop_id"));
    setTitleImageFilePath(pathFrom(entry, "title_image_file", folderOf(entry)));
    setGiftThumbnailImagePath(pathFrom(entry, "thumbnail_image", folderOf(entry)));
    setPopupImagePath(pathFrom(entry, "popup_image", folderOf(entry)));
    setNoticeText(getString(entry, "notice_text"));
    setItemInfoList(recordsFrom<LoginBonusItemInfo>(getList(entry, "login_list")));
    // The day's number is its place in the list, the first being 1, so the order of "login_list"
    // matters. `getGiftItemInfoList` filters these same records, and the third day is still day 3
    // there.
    int day = 0;
    for (LoginBonusItemInfo* info : getItemInfoList()) info->setDay(++day);
}

RefList<LoginBonusItemInfo> LoginBonusModel::getGiftItemInfoList() const {
    return recordsWhere(getItemInfoList(), std::mem_fn(&LoginBonusItemInfo::getIsEffect));
}

ShopItemBaseModel* LoginBonusModel::getLoginStampItemModel() const {
    return findRecord(ShopDataManager::getInstance()->getOtherItemListModel(), &ShopItemBaseModel::getShopId,
                      getLoginStampShopId());
}

int LoginBonusModel::getPurchaseLoginStampEnd() const {
    const ShopItemBaseModel* stamp = getLoginStampItemModel();
    return stamp ? stamp->getEnd() : -1;
}
