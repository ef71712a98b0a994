// The flows on requests that the player has received, and on the black list.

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

constexpr char kCannotBefriend[] = "フレンドになることができませんでした";
constexpr char kOwnListFull[] = "フレンド人数が上限に逹しているので、フレンドになることができませんでした。";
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
/// Where the other player's row lies on the black list's popups.
constexpr int kBlackListRowY = 275;
constexpr int kBlackListDoneRowY = 220;

}  // namespace

// Accepting one request.

void FriendApplicationFlow::configReqeustReceivedAgree() {
    askAboutTarget("この方とフレンドになりますか？ ", PopupButton::Approval,
                   &FriendApplicationFlow::requestReceivedAgreeApplication);
}

void FriendApplicationFlow::requestReceivedAgreeApplication() {
    post(friend_batch::accept({targetCode()}, ToWhom::One), &FriendApplicationFlow::didFriendRequestApproval);
}

bool FriendApplicationFlow::didFriendRequestApproval(RequestError* error) {
    if (error) return parts::tellRefusal(kAcceptRefusals, kCannotBefriend, error, targetName());
    popupBecameFriend();
    return true;
}

void FriendApplicationFlow::popupBecameFriend() {
    showRowResult<&FriendApplicationFlowDelegate::didAcceptBecomingFriends>("この方とフレンドになりました！ ");
}

// Refusing one request.

void FriendApplicationFlow::configReqeustReceivedRefuse() {
    askAboutTarget("この方のフレンド申請を\nお断りしますか？", PopupButton::Refuse,
                   &FriendApplicationFlow::requestReceivedRefuseApplication);
}

void FriendApplicationFlow::requestReceivedRefuseApplication() {
    post(friend_batch::refuse(targetCode()), &FriendApplicationFlow::didFriendRequestRefuse);
}

bool FriendApplicationFlow::didFriendRequestRefuse(RequestError* error) {
    if (error) return false;
    ShownManager::getInstance()->remove(ShownManager::ShownType::ReceivedRequest, targetCode());
    popupRefusedFriendRequest();
    return true;
}

void FriendApplicationFlow::popupRefusedFriendRequest() {
    showRowResult<&FriendApplicationFlowDelegate::didRejectBecomingFriends>("この方のフレンド申請を\nお断りしました！");
}

// Accepting several.

void FriendApplicationFlow::startReceivedRequestAgreeAllFlow(std::vector<std::string> codes) {
    acceptAllCodes_ = std::move(codes);
    configReqeustReceivedAgreeAll();
}

void FriendApplicationFlow::configReqeustReceivedAgreeAll() {
    Popup* popup = parts::open<flow::AcceptAll>("まとめて承認しますか？", {static_cast<int>(acceptAllCodes_.size())});
    popup->closeOnTap(flow::AcceptAll::kBack);
    popup->closeOnTap(flow::AcceptAll::kAccept, [self = RefPtr(this)] { self->requestReceivedAgreeAllApplication(); });
}

int FriendApplicationFlow::freeFriendPlaces() {
    FriendListModelManager* friends = ModelManager::getInstance()->getFriendListModelManager();
    friends->load(FriendListModel::FriendListType::Friend);
    const int count = static_cast<int>(friends->getFriendList().size());
    return ModelManager::getInstance()->getUserModel()->getMaxFriendCount() - count;
}

void FriendApplicationFlow::requestReceivedAgreeAllApplication() {
    const int free = freeFriendPlaces();
    const int asked = static_cast<int>(acceptAllCodes_.size());
    if (free < asked) {
        parts::showFailureNotice(
            "まとめて承認できませんでした",
            engine::format("チェックした人数が、フレンドになれる人数の上限を%d人越えています。", asked - free));
        return;
    }
    post(friend_batch::accept(acceptAllCodes_, ToWhom::All), &FriendApplicationFlow::didRquestReceivedApprovalAll);
}

bool FriendApplicationFlow::didRquestReceivedApprovalAll(RequestError* error) {
    if (error) return parts::tellRefusal(kAcceptAllRefusals, kCannotBefriend, error, "");
    popupAllBecameFriends();
    return true;
}

void FriendApplicationFlow::popupAllBecameFriends() {
    showResult(
        parts::open<flow::AllAccepted>("まとめてフレンドになりました！", {static_cast<int>(acceptAllCodes_.size())}),
        [this] { removeRows(); });
}

// The black list.

void FriendApplicationFlow::startAddBlackListFlow(FriendListModel* target) {
    target_ = target;
    Popup* popup = parts::open<flow::BlackListAdd>("ブラックリスト追加", {targetName()});
    replaceWithListCell(popup, parts::kRowY);
    popup->closeOnTap(flow::BlackListAdd::kBack);
    popup->closeOnTap(flow::BlackListAdd::kAdd, [self = RefPtr(this)] {
        self->post(friend_batch::addToBlackList(self->targetCode()), &FriendApplicationFlow::didAddBlackList);
    });
}

bool FriendApplicationFlow::didAddBlackList(RequestError* error) {
    if (error) return false;
    showResult(parts::open<flow::BlackListAdded>("ブラックリスト追加完了", {targetName()}),
               [this] { tellDelegate<&FriendApplicationFlowDelegate::didAddBlackListFriends>(); });
    return true;
}

void FriendApplicationFlow::genRemoveBlackListPopup() {
    Popup* popup = parts::open<flow::BlackListRemove>("ブラックリスト解除", {targetName()});
    replaceWithListCellFromBlackList(popup, kBlackListRowY);
    popup->closeOnTap(flow::BlackListRemove::kBack);
    popup->closeOnTap(flow::BlackListRemove::kRelease, [self = RefPtr(this)] { self->removeFromBlackList(); });
}

void FriendApplicationFlow::removeFromBlackList() {
    post(friend_batch::removeFromBlackList(targetCode()), &FriendApplicationFlow::didRemoveBlackList);
}

void FriendApplicationFlow::genRemoveBlackListConfirmPopup() {
    Popup* popup = parts::open<flow::BlackListRemoved>("ブラックリスト解除");
    replaceWithListCellFromBlackList(popup, kBlackListDoneRowY);
    showResult(popup, [this] { removeRows(); });
}
