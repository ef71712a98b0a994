/*
 * Handles the player's answers to received friend requests: accepting one, refusing one or
 * accepting several together. Each runs in four parts: a popup asks, a batch is posted, its end is
 * heard with null or an error, and a result is shown. The popups call the flow rather than this
 * object, and hold it by RefPtr so that it lives as long as their callbacks. For several requests
 * setAcceptAllCodes has to come first, because the question, the check for places, the batch and
 * the result all read the same codes.
 */
#include "Layers/Friend/FriendReceivedRequests.h"

#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ShownManager.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

namespace {

using Flow = FriendApplicationFlow;
using Delegate = FriendApplicationFlowDelegate;

constexpr char kCannotBefriend[] = "フレンドになることができませんでした";
constexpr char kOwnListFull[] = "フレンド人数が上限に逹しているので、フレンドになることができませんでした。";
// The two texts with %s need the target's name, which accepted passes along.
constexpr parts::Refusal kAcceptRefusals[] = {
    {parts::kOwnLimitForOne, kOwnListFull},
    {parts::kNotAllowed, "%sさんとフレンドになることができませんでした"},
    {parts::kOtherIsFull, "%sさんのフレンド人数がいっぱいになってしまったので、フレンドになれませんでした"},
};
/// Whatever stopped them, the player is told that her list is full.
constexpr parts::Refusal kAcceptAllRefusals[] = {
    {parts::kNotAllowed, kOwnListFull},
    {parts::kOwnLimitForAll, kOwnListFull},
    {parts::kOtherIsFull, kOwnListFull},
};

}  // namespace

// Accepting one request.

void FriendReceivedRequests::askToAccept() {
    parts::ask(flow_.target_, "この方とフレンドになりますか？ ", PopupButton::Approval,
               [flow = RefPtr(&flow_)] { flow->requestReceivedAgreeApplication(); });
}

void FriendReceivedRequests::sendAcceptance() {
    // A single player is sent as a list of one code, and ToWhom::One sets this apart from the
    // joint acceptance.
    flow_.post(friend_batch::accept({flow_.targetCode()}, ToWhom::One), &Flow::didFriendRequestApproval);
}

bool FriendReceivedRequests::accepted(RequestError* error) {
    if (error) return parts::tellRefusal(kAcceptRefusals, kCannotBefriend, error, flow_.targetName());
    flow_.popupBecameFriend();
    return true;
}

void FriendReceivedRequests::showAccepted() {
    flow_.showRowResult<&Delegate::didAcceptBecomingFriends>("この方とフレンドになりました！ ");
}

// Refusing one request.

void FriendReceivedRequests::askToRefuse() {
    parts::ask(flow_.target_, "この方のフレンド申請を\nお断りしますか？", PopupButton::Refuse,
               [flow = RefPtr(&flow_)] { flow->requestReceivedRefuseApplication(); });
}

void FriendReceivedRequests::sendRefusal() {
    flow_.post(friend_batch::refuse(flow_.targetCode()), &Flow::didFriendRequestRefuse);
}

bool FriendReceivedRequests::refused(RequestError* error) {
    // False hands the failure back as not dealt with; the shown mark stays, since the request was
    // not refused.
    if (error) return false;
    // The refused player's request is no longer news.
    ShownManager::getInstance()->remove(ShownManager::ShownType::ReceivedRequest, flow_.targetCode());
    flow_.popupRefusedFriendRequest();
    return true;
}

void FriendReceivedRequests::showRefused() {
    flow_.showRowResult<&Delegate::didRejectBecomingFriends>("この方のフレンド申請を\nお断りしました！");
}

// Accepting several.

void FriendReceivedRequests::askToAcceptAll() {
    Popup* popup = parts::open<flow::AcceptAll>("まとめて承認しますか？", {static_cast<int>(acceptAllCodes_.size())});
    popup->closeOnTap(flow::AcceptAll::kBack);
    popup->closeOnTap(flow::AcceptAll::kAccept,
                      [flow = RefPtr(&flow_)] { flow->requestReceivedAgreeAllApplication(); });
}

int FriendReceivedRequests::freePlaces() {
    FriendListModelManager* friends = ModelManager::getInstance()->getFriendListModelManager();
    // getFriendList takes no type, so the friend list is loaded just before it is counted. With a
    // limit of 50 and 47 friends, 3 places are free.
    friends->load(FriendListModel::FriendListType::Friend);
    const int count = static_cast<int>(friends->getFriendList().size());
    return ModelManager::getInstance()->getUserModel()->getMaxFriendCount() - count;
}

void FriendReceivedRequests::acceptAllWithinPlaces() {
    const int free = freePlaces();
    const int asked = static_cast<int>(acceptAllCodes_.size());
    // An equal number still passes. With 3 places and 5 codes the notice says 2 too many and
    // nothing is posted.
    if (free < asked) {
        parts::showFailureNotice(
            "まとめて承認できませんでした",
            engine::format("チェックした人数が、フレンドになれる人数の上限を%d人越えています。", asked - free));
        return;
    }
    flow_.post(friend_batch::accept(acceptAllCodes_, ToWhom::All), &Flow::didRquestReceivedApprovalAll);
}

bool FriendReceivedRequests::acceptedAll(RequestError* error) {
    // The name is empty because none of the joint texts has a %s to fill.
    if (error) return parts::tellRefusal(kAcceptAllRefusals, kCannotBefriend, error, "");
    flow_.popupAllBecameFriends();
    return true;
}

void FriendReceivedRequests::showAllAccepted() {
    // The number shown is that of the codes sent; the rows are left to the callback given with the
    // result.
    parts::showResult(
        parts::open<flow::AllAccepted>("まとめてフレンドになりました！", {static_cast<int>(acceptAllCodes_.size())}),
        [flow = RefPtr(&flow_)] { flow->removeRows(); });
}
