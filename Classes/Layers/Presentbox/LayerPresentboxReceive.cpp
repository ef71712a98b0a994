// The present box's requests: receiving one present or a batch, and throwing one away.

#include <algorithm>

#include "BaseClasses/Popup.h"
#include "Layers/Presentbox/LayerPresentbox.h"
#include "Layers/Presentbox/PresentRow.h"
#include "Layers/Presentbox/PresentboxPopups.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace popup = presentbox_popups;

namespace {

/// The present's item if it belongs to a partner whom the player cannot put in the garden yet; otherwise null.
const AvatarItemModel* getUnplaceableItem(const PresentModel& present) {
    // The cast gives null both for a present without an item and for an item that is not an
    // avatar's; neither holds up a receipt.
    const auto* item = dynamic_cast<const AvatarItemModel*>(present.getItem());
    // A character ID of -1 marks an item that is tied to no partner, so there is nothing to look
    // up.
    if (!item || item->getCharacterID() == -1) return nullptr;
    const std::vector<int> princes = ModelManager::getInstance()->getAvatarAPIModel()->getSelectablePrinces();
    return std::ranges::count(princes, item->getCharacterID()) == 0 ? item : nullptr;
}

}  // namespace

// Builds the request list that each way of receiving shares, with the receive request at its head.
// `data` carries what a type needs besides its number, such as the list of IDs for Listed.
VariantList LayerPresentbox::makeReceiveBatch(ReceiveType type, VariantMap data) {
    // The enum's number itself goes to the server, so renumbering ReceiveType would change what is
    // asked for.
    data[protocol::key::kPresentType] = static_cast<int>(type);
    VariantList batch{Request::getRequestParam(action::kSetPresent, data)};
    for (const char* action : {action::kGetPresent, action::kBadge, action::kItem, action::kStatus,
                               action::kNewcomerTop, action::kAvatar, action::kMaxvalue})
        batch.push_back(Request::getRequestParam(action));
    if (type != ReceiveType::Avatars) batch.push_back(Request::getRequestParam(action::kGetSpecialGacha));
    batch.push_back(Request::getRequestParam(action::kBirthdaysaleList));
    return batch;
}

void LayerPresentbox::receiveOne(int index) {
    // Holds its own reference, because removeReceived erases the present from presents_ before the
    // result popup reads its name.
    const RefPtr<PresentModel> present = presents_[index];
    if (const AvatarItemModel* item = getUnplaceableItem(*present)) return popup::openPrinceAvatarNotice(item);

    const VariantMap listed{{protocol::key::kUserPresentId, present->getPresentLogId()}};
    VariantList batch =
        makeReceiveBatch(ReceiveType::Listed, {{protocol::key::kPresentList, VariantList{Variant(listed)}}});
    const auto* mission = ModelManager::getInstance()->getUserModel()->getMissionInfoModelInMissionByMissionType(
        StoryMissionType::PresentBox);
    // While the story waits for this receipt, the requests that complete the mission go in the
    // same batch, ahead of the receive request.
    if (isPresentMission_ && mission) {
        const VariantList completion = StoryAPIModel::generateCompleteMissionData(mission->getMissionID());
        batch.insert(batch.begin(), completion.begin(), completion.end());
    }
    send(std::move(batch), {.done = [this, present] { didReceiveOne(*present); }});
}

// The success popup opens only when settleResults returns true; otherwise that method has already
// dealt with the outcome.
void LayerPresentbox::didReceiveOne(const PresentModel& present) {
    if (settleResults(ReceiveType::Listed))
        resultPopup_ =
            popup::openResult(engine::format("%sを受け取りました！", PresentRow::getItemName(present).c_str()));
}

// Looks through the first kBatchLimit presents that the batch would cover, in list order. For
// Avatars, other presents are passed over without being counted. If the one unplaceable item is
// the 21st avatar present, the count reaches 21, the loop ends and the batch goes ahead; as the
// 20th, it stops the batch.
bool LayerPresentbox::refusesBatch(ReceiveType type) {
    int counted = 0;
    for (const auto& present : presents_) {
        if (type == ReceiveType::Avatars && !isAvatar(present)) continue;
        if (++counted > kBatchLimit) break;
        if (!getUnplaceableItem(*present)) continue;
        // Null asks for the notice about a batch, which names no item.
        popup::openPrinceAvatarNotice(nullptr);
        return true;
    }
    return false;
}

void LayerPresentbox::receiveAll() {
    // An empty list is answered here, without a request.
    if (presents_.empty()) return showErrorPopup(ErrorType::NoPresent);
    if (refusesBatch(ReceiveType::All)) return;
    send(makeReceiveBatch(ReceiveType::All), {.done = [this] { didReceiveAll(); }});
}

void LayerPresentbox::receiveAvatar() {
    if (presents_.empty()) return showErrorPopup(ErrorType::NoPresent);
    if (refusesBatch(ReceiveType::Avatars)) return;
    send(makeReceiveBatch(ReceiveType::Avatars), {.done = [this] { didReceiveAvatar(); }});
}

void LayerPresentbox::receiveExceptAvatar() {
    if (presents_.empty()) return showErrorPopup(ErrorType::NoPresent);
    // Counted from the list on screen, so a list of nothing but avatars is also answered without a
    // request.
    if (getExceptAvatarNum() == 0) return showErrorPopup(ErrorType::NoExceptAvatar);
    send(makeReceiveBatch(ReceiveType::ExceptAvatars), {.done = [this] { didReceiveExceptAvatar(); }});
}

// Matches results to rows by log ID. Presents that failed stay in presents_, so the player can try
// them again.
RefList<PresentModel> LayerPresentbox::removeReceived() {
    RefList<PresentModel> failed;
    for (const auto& result : getStore()->getReceivedPresents()) {
        if (result->getStatus() != PresentModel::PresentReceiveStatus::Received) {
            failed.push_back(result);
            continue;
        }
        std::erase_if(presents_, [&](const auto& row) { return row->getPresentLogId() == result->getPresentLogId(); });
    }
    // Comes after the erasing, so that the rows and buttons are drawn from the shortened list.
    refresh();
    return failed;
}

// Brings the list up to date with the server's results, and opens the popup for anything short of
// full success. Callers show their own success popup only on true, so one receipt does not open
// both.
bool LayerPresentbox::settleResults(ReceiveType type) {
    if (getStore()->getReceivedPresents().empty()) {
        // The list was out of date.
        updatePresentboxList();
        // A Listed request matches none of these cases: the list is updated and no popup opens.
        if (type == ReceiveType::All) showErrorPopup(ErrorType::NoPresent);
        if (type == ReceiveType::Avatars) showErrorPopup(ErrorType::NoAvatar);
        if (type == ReceiveType::ExceptAvatars) showErrorPopup(ErrorType::NoExceptAvatar);
        return false;
    }
    const RefList<PresentModel> failed = removeReceived();
    if (failed.empty()) return true;
    if (type == ReceiveType::ExceptAvatars) {
        // No storage would help these.
        const bool isPartial = failed.size() < getStore()->getReceivedPresents().size();
        popup::openFailure(isPartial ? "一部受け取り完了" : "受け取りできません",
                           "アバターではないプレゼントの受け取りに失敗しました");
    } else {
        // Failures here are put down to full avatar storage. The banner is left out for an
        // avatars-only batch.
        showStorageShortagePopup(failed, type != ReceiveType::Avatars);
    }
    return false;
}

void LayerPresentbox::didReceiveAll() {
    if (!settleResults(ReceiveType::All)) return;
    // A full batch may still have emptied the box. With 20 presents waiting and 20 received,
    // presents_ is now empty and the message says everything arrived; with 25, five remain and it
    // speaks of the latest 20. This relies on settleResults having already removed the received
    // rows.
    resultPopup_ = popup::openResult(wasBatchFull() && !presents_.empty() ? "最新の20件を\n受け取りました！"
                                                                          : "すべて受け取りました！");
}

void LayerPresentbox::didReceiveAvatar() {
    if (!settleResults(ReceiveType::Avatars)) return;
    // Besides OK, this popup offers a way to the room, which replaces the root layer instead of
    // stacking on this screen.
    resultPopup_ = popup::openAvatarResult(
        wasBatchFull() ? "アバターのみ\n最新の20件を受け取りました！" : "アバターのみを受け取りました！",
        engine::guarded(this, [this] { replaceLayerAsRootLayer(LayerType::RoomTop); }));
}

void LayerPresentbox::didReceiveExceptAvatar() {
    if (!settleResults(ReceiveType::ExceptAvatars)) return;
    resultPopup_ = popup::openResult(wasBatchFull() ? "アバター以外の\n最新の20件を受け取りました！"
                                                    : "アバター以外を受け取りました！");
}

void LayerPresentbox::didTrashItemCallback(int index) {
    const PresentModel& present = *presents_[index];
    // The ID is copied into the callback because `present` is just a reference into the list, and
    // the player may take any time to confirm. The row leaves the table once the request is done,
    // not at the tap.
    popup::openTrash(PresentRow::getItemName(present),
                     engine::guarded(this, [this, index, id = present.getPresentLogId()] {
                         send({Request::getRequestParam(action::kDeletePresent, {{protocol::key::kPresentId, id}}),
                               Request::getRequestParam(action::kGetPresent), Request::getRequestParam(action::kBadge),
                               Request::getRequestParam(action::kNewcomerTop)},
                              {.done = [this, index] { tableView_->removeCellAtIndexByAnimation(index); }});
                     }));
}
