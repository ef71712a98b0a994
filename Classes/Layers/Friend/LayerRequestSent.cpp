/*
 * Lists the sent requests, and loads them again when the player comes back from a status page
 * opened from a row. Codes seen earlier are copied before the current ones are recorded, so new
 * marks last for this visit.
 */
#include "Layers/Friend/LayerRequestSent.h"

#include "UtilClasses/ShownManager.h"

namespace {

using ListType = FriendListModel::FriendListType;
constexpr auto kSeen = ShownManager::ShownType::SentRequest;

}  // namespace

bool LayerRequestSent::initWithParentScene(Navigator* scene) {
    if (!initWithLook(scene, {"フレンド申請中", "誰にもフレンド申請をしていないみたいだな",
                              FriendListTableCell::cellType::RequestSent}))
        return false;
    loadPlayers(ListType::RequestSent);
    ShownManager* shown = ShownManager::getInstance();
    seenCodes_ = shown->getShownTextList(kSeen);
    for (const RefPtr<FriendListModel>& player : players_) {
        if (isNew(*player)) shown->add(kSeen, player->getFriendSearchCode());
    }
    reloadList();
    return true;
}

bool LayerRequestSent::isNew(const FriendListModel& player) const {
    return std::ranges::find(seenCodes_, player.getFriendSearchCode()) == seenCodes_.end();
}

void LayerRequestSent::onEnter() {
    FriendTableScreen::onEnter();
    // The first entry skips this, as init has just loaded the list.
    if (!reloadsOnEnter_) return;
    reloadsOnEnter_ = false;
    loadPlayers(ListType::RequestSent);
    reloadList();
    // The reloaded rows are readied for their entrance only if any request is left.
    if (!players_.empty()) tableView_->prepareEnterAnimation();
}

void LayerRequestSent::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const FriendListModel& player = *players_[cell->getIdx()];
    reloadsOnEnter_ = true;
    openStatus(player.getFriendSearchCode(), player.getType());
}
