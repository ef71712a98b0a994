// The flows on the black list.

#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

namespace {

/// Where the other player's row lies on the black list's popups.
constexpr int kBlackListRowY = 275;
constexpr int kBlackListDoneRowY = 220;

}  // namespace

// The black list.

void FriendApplicationFlow::startAddBlackListFlow(FriendListModel* target) {
    // Set before the popup is built, because the name, the row and the request all concern the
    // flow's current target.
    target_ = target;
    Popup* popup = parts::open<flow::BlackListAdd>("ブラックリスト追加", {targetName()});
    replaceWithListCell(popup, parts::kRowY);
    popup->closeOnTap(flow::BlackListAdd::kBack);
    // The lambda holds a RefPtr to the flow, so the flow outlives this call and is still there
    // when the player taps.
    popup->closeOnTap(flow::BlackListAdd::kAdd, [self = RefPtr(this)] {
        self->post(friend_batch::addToBlackList(self->targetCode()), &FriendApplicationFlow::didAddBlackList);
    });
}

bool FriendApplicationFlow::didAddBlackList(RequestError* error) {
    // The failure is handed back as not dealt with, and no done page opens.
    if (error) return false;
    // The delegate hears of the addition from the result's callback, not at the moment the answer
    // arrives.
    showResult(parts::open<flow::BlackListAdded>("ブラックリスト追加完了", {targetName()}),
               [this] { tellDelegate<&FriendApplicationFlowDelegate::didAddBlackListFriends>(); });
    return true;
}

void FriendApplicationFlow::genRemoveBlackListPopup() {
    Popup* popup = parts::open<flow::BlackListRemove>("ブラックリスト解除", {targetName()});
    replaceWithListCellFromBlackList(popup, kBlackListRowY);
    popup->closeOnTap(flow::BlackListRemove::kBack);
    // Only the release button sends anything; going back just closes the popup.
    popup->closeOnTap(flow::BlackListRemove::kRelease, [self = RefPtr(this)] { self->removeFromBlackList(); });
}

void FriendApplicationFlow::removeFromBlackList() {
    post(friend_batch::removeFromBlackList(targetCode()), &FriendApplicationFlow::didRemoveBlackList);
}

void FriendApplicationFlow::genRemoveBlackListConfirmPopup() {
    Popup* popup = parts::open<flow::BlackListRemoved>("ブラックリスト解除");
    replaceWithListCellFromBlackList(popup, kBlackListDoneRowY);
    // The row leaves the list when the result is closed, so the list stays unchanged behind the
    // popup until then.
    showResult(popup, [this] { removeRows(); });
}
