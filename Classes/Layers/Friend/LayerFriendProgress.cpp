/*
 * Lists dated news from the friends' stories and opens a friend's status when a row is tapped. It
 * takes the shared table but overrides the row count, size and cells to read entries_ instead of
 * players_. The entries are fetched once on opening, so they stay the same while the screen is up.
 */
#include "Layers/Friend/LayerFriendProgress.h"

#include "Layers/Friend/FriendListFriendProgressCell.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/CommonUtility.h"

bool LayerFriendProgress::initWithParentScene(Navigator* scene) {
    if (!initWithLook(scene, {"フレンドの恋の履歴", "フレンドの恋の情報は現在ありません。",
                              FriendListTableCell::cellType::Search}))
        return false;
    entries_ = ModelManager::getInstance()->getFriendListModelManager()->getFriendsProgress();
    tableView_->reloadData();
    return true;
}

Size LayerFriendProgress::cellSizeForTable(engine::TableView*) {
    return FriendListFriendProgressCell::kSize;
}

engine::TableViewCell* LayerFriendProgress::tableCellAtIndex(engine::TableView*, int index) {
    const FriendProgressModel& entry = *entries_[index];
    return FriendListFriendProgressCell::create(
        CommonUtility::getDateFromTimestamp(entry.getTimeStamp(), CommonUtility::DateFormat::YearMonthDay),
        entry.getText());
}

void LayerFriendProgress::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // Row and entry share one index. The type goes along, so the status screen's arguments also
    // name the friend list.
    openStatus(entries_[cell->getIdx()]->getFriendSearchCode(), FriendListModel::FriendListType::Friend);
}
