/*
 * Builds a birthday sale from its JSON entry, down to the sets and their contents, and tells
 * whether the birthday period is running. The pictures of all three levels are looked up in one
 * folder, named after the sale's id.
 */
#include "Models/Birthday/BirthdayModel.h"

#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"

namespace {

// Sale 12 gives "birthdaysale/thumbnail/12". The id comes from the entry and not from the record,
// so the result does not depend on which setters have run.
std::string folderOf(const VariantMap& entry) {
    return "birthdaysale/thumbnail/" + std::to_string(getInt(entry, "combinedsale_id"));
}

}  // namespace

void BirthdayModel::setDataFromMap(const VariantMap& entry) {
    setBirthdaySaleId(getInt(entry, "combinedsale_id"));
    setBirthdayStart(getInt(entry, "birthday_start"));
    setBirthdayEnd(getInt(entry, "birthday_end"));
    setCharaId(getInt(entry, "chara_id"));
    setEffectId(getInt(entry, "sprite_studio_mst_id"));
    setHeaderText(getString(entry, "header_text"));
    setHeaderTodayText(getString(entry, "header_today_text"));
    // The master marks a line break with a tag, which becomes a real newline here.
    setNoticeText(CommonUtility::getReplaceString(getString(entry, "notice_text"), "<br>", "\n"));
    setPRTextList(stringsFrom(getList(entry, "pr_text_list"), "pr_text"));
    setHeaderImagePath(pathFrom(entry, "header_image", folderOf(entry)));
    setBackgroundImagePath(pathFrom(entry, "background_image", folderOf(entry)));
    setMiniCharaImagePath(pathFrom(entry, "minichara_image", folderOf(entry)));
    setButtonPurchasePointPath(pathFrom(entry, "button_purchase_point", folderOf(entry)));
    setButtonSpecialStoryPath(pathFrom(entry, "button_special_story", folderOf(entry)));
    setButtonDigestPath(pathFrom(entry, "button_digest", folderOf(entry)));
    setButtonPresentboxPath(pathFrom(entry, "button_presentbox", folderOf(entry)));
    setButtonAvatarPath(pathFrom(entry, "button_avatar", folderOf(entry)));
    setButtonLetterPath(pathFrom(entry, "button_letter", folderOf(entry)));
    setButtonAlbumPath(pathFrom(entry, "button_album", folderOf(entry)));
    setButtonSeeAnotherPath(pathFrom(entry, "button_see_another", folderOf(entry)));
    setIconPurchasedPath(pathFrom(entry, "purchased_image", folderOf(entry)));
    setPRBackgroundImagePath(pathFrom(entry, "pr_background", folderOf(entry)));
    // Each set reads its own entry and passes the folder on to its contents, so this one call
    // builds the rest of the tree.
    setBirthdayItemModelList(recordsFrom<BirthdayItemModel>(getList(entry, "combinedsale_item_list"), folderOf(entry)));
}

// Worked out anew on each call: a screen that stays open past the end of the period must ask again
// to notice it.
bool BirthdayModel::isBirthdayToday() const {
    return isAvailableNow(getBirthdayStart(), getBirthdayEnd());
}
