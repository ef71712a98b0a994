/*
 * Runs adding to and taking off the black list as two chains of ask, send and tell. The object
 * keeps no state but a reference to its flow, which supplies the player, posts the batches and
 * receives the answers. Popup callbacks hold a RefPtr to that flow rather than to this object, so
 * the flow stays alive while a popup waits for a tap.
 */
#include "Layers/Friend/FriendBlackList.h"

#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

namespace {

using Flow = FriendApplicationFlow;

using RowPlaces = layout::friend_::RowPlaces;

}  // namespace

// Adding.

void FriendBlackList::askToAdd() {
    Popup* popup = parts::open<flow::BlackListAdd>("ブラックリスト追加", {flow_.targetName()});
    flow_.replaceWithListCell(popup, parts::rowY(RowPlaces::kAbout));
    popup->closeOnTap(flow::BlackListAdd::kBack);
    // The code is read at the tap, not when the popup opens, so it is that of the flow's target at
    // that moment.
    popup->closeOnTap(flow::BlackListAdd::kAdd, [flow = RefPtr(&flow_)] {
        flow->post(friend_batch::addToBlackList(flow->targetCode()), &Flow::didAddBlackList);
    });
}

bool FriendBlackList::added(RequestError* error) {
    // The caller gets the failure back untouched, and the delegate hears nothing.
    if (error) return false;
    parts::showResult(
        parts::open<flow::BlackListAdded>("ブラックリスト追加完了", {flow_.targetName()}),
        [flow = RefPtr(&flow_)] { flow->tellDelegate<&FriendApplicationFlowDelegate::didAddBlackListFriends>(); });
    return true;
}

// Taking off.

void FriendBlackList::askToRemove() {
    Popup* popup = parts::open<flow::BlackListRemove>("ブラックリスト解除", {flow_.targetName()});
    flow_.replaceWithListCellFromBlackList(popup, parts::rowY(RowPlaces::kRemove));
    popup->closeOnTap(flow::BlackListRemove::kBack);
    // Goes through the flow's own step instead of calling sendRemoval(), as the lambda owns the
    // flow and not this object.
    popup->closeOnTap(flow::BlackListRemove::kRelease, [flow = RefPtr(&flow_)] { flow->removeFromBlackList(); });
}

void FriendBlackList::sendRemoval() {
    flow_.post(friend_batch::removeFromBlackList(flow_.targetCode()), &Flow::didRemoveBlackList);
}

bool FriendBlackList::removed(RequestError* error) {
    // Returns false on success too, after the done popup has been opened, so the return value does
    // not tell success from failure.
    if (!error) flow_.genRemoveBlackListConfirmPopup();
    return false;
}

void FriendBlackList::showRemoved() {
    Popup* popup = parts::open<flow::BlackListRemoved>("ブラックリスト解除");
    flow_.replaceWithListCellFromBlackList(popup, parts::rowY(RowPlaces::kRemoved));
    parts::showResult(popup, [flow = RefPtr(&flow_)] { flow->removeRows(); });
}
