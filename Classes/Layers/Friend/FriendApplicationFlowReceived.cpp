// The flows on requests that the player has received, and on the black list.

#include "BaseClasses/EasyPopup.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendPopupParts.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ShownManager.h"

using engine::TextHAlignment;

namespace {

constexpr char kCannotBefriend[] = "フレンドになることができませんでした";
constexpr char kOwnListFull[] = "フレンド人数が上限に逹しているので、フレンドになることができませんでした。";

void addCentredNote(EasyPopup* popup, const std::string& text, int y) {
    popup->addLabel(text, y, TextHAlignment::Center, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), 543);
}

}  // namespace

// Accepting one request.

void FriendApplicationFlow::startReceivedRequestAgreeFlow(FriendListModel* target) {
    target_ = target;
    configReqeustReceivedAgree();
}

void FriendApplicationFlow::configReqeustReceivedAgree() {
    askAboutTarget("この方とフレンドになりますか？ ", PopupButton::Approval,
                   &FriendApplicationFlow::requestReceivedAgreeApplication);
}

void FriendApplicationFlow::requestReceivedAgreeApplication() {
    post(
        {requests::friendApproval({targetCode()}, ToWhom::One), requests::friendList(FriendList::ReceivedRequests),
         requests::friendList(FriendList::Friends)},
        [this] { popupBecameFriend(); },
        [this](RequestError* error) {
            switch (error->getStatus()) {
                case kOwnLimitForOne: showFailureNotice(kCannotBefriend, kOwnListFull); return true;
                case kNotAllowed:
                    showFailureNotice(kCannotBefriend, targetName() + "さんとフレンドになることができませんでした");
                    return true;
                case kOtherIsFull:
                    showFailureNotice(
                        kCannotBefriend,
                        targetName() + "さんのフレンド人数がいっぱいになってしまったので、フレンドになれませんでした");
                    return true;
                default: return false;
            }
        });
}

void FriendApplicationFlow::popupBecameFriend() {
    showResult(createRowPopup("この方とフレンドになりました！ "), &FriendApplicationFlow::didBecomeFriend);
}

void FriendApplicationFlow::didBecomeFriend() {
    removeRows();
    tellDelegate<&FriendApplicationFlowDelegate::didAcceptBecomingFriends>();
}

// Refusing one request.

void FriendApplicationFlow::startReceivedRequestRefuseFlow(FriendListModel* target) {
    target_ = target;
    configReqeustReceivedRefuse();
}

void FriendApplicationFlow::configReqeustReceivedRefuse() {
    askAboutTarget("この方のフレンド申請を\nお断りしますか？", PopupButton::Refuse,
                   &FriendApplicationFlow::requestReceivedRefuseApplication);
}

void FriendApplicationFlow::requestReceivedRefuseApplication() {
    post({requests::friendRefuse(targetCode()), requests::friendList(FriendList::ReceivedRequests)}, [this] {
        ShownManager::getInstance()->remove(ShownManager::ShownType::ReceivedRequest, targetCode());
        popupRefusedFriendRequest();
    });
}

void FriendApplicationFlow::popupRefusedFriendRequest() {
    showResult(createRowPopup("この方のフレンド申請を\nお断りしました！"), &FriendApplicationFlow::didRefuse);
}

void FriendApplicationFlow::didRefuse() {
    removeRows();
    tellDelegate<&FriendApplicationFlowDelegate::didRejectBecomingFriends>();
}

// Accepting several.

void FriendApplicationFlow::startReceivedRequestAgreeAllFlow(std::vector<std::string> codes) {
    acceptAllCodes_ = std::move(codes);
    configReqeustReceivedAgreeAll();
}

void FriendApplicationFlow::configReqeustReceivedAgreeAll() {
    EasyPopup* popup = EasyPopup::createByTemplate(400, "まとめて承認しますか？");
    if (!popup) return;
    popup->hideCloseButton();
    addCentredNote(
        popup,
        engine::format("申請されている%d人を\n全員まとめて承認します。", static_cast<int>(acceptAllCodes_.size())),
        200);
    popup->addLeftBtn(PopupButton::Back);
    popup->addRightBtn(PopupButton::Approval);
    popup->closeOnTap(Popup::kRightButton, [self = RefPtr(this)] { self->requestReceivedAgreeAllApplication(); });
    popup->show();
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
        showFailureNotice(
            "まとめて承認できませんでした",
            engine::format("チェックした人数が、フレンドになれる人数の上限を%d人越えています。", asked - free));
        return;
    }
    post(
        {requests::friendApproval(acceptAllCodes_, ToWhom::All), requests::friendList(FriendList::ReceivedRequests),
         requests::friendList(FriendList::Friends)},
        [this] { popupAllBecameFriends(); },
        [](RequestError* error) {
            const int status = error->getStatus();
            if (status != kNotAllowed && status != kOwnLimitForAll && status != kOtherIsFull) return false;
            showFailureNotice(kCannotBefriend, kOwnListFull);
            return true;
        });
}

void FriendApplicationFlow::popupAllBecameFriends() {
    EasyPopup* popup = EasyPopup::createByTemplate(390, "まとめてフレンドになりました！");
    if (!popup) return;
    popup->hideCloseButton();
    addCentredNote(
        popup, engine::format("申請されている%d人と\nフレンドになりました。", static_cast<int>(acceptAllCodes_.size())),
        190);
    popup->addOKBtn();
    popup->closeOnTap(Popup::kOKButton, [self = RefPtr(this)] { self->removeRows(); });
    popup->show();
}

// The black list.

void FriendApplicationFlow::startAddBlackListFlow(FriendListModel* target) {
    target_ = target;
    EasyPopup* popup = EasyPopup::createByTemplate(500, "ブラックリスト追加");
    if (!popup) return;
    blackListPopup_ = popup;
    popup->hideCloseButton();
    replaceWithListCell(popup, 215);
    popup->addLabel(targetName() + "さんをブラックリストに追加しますか？", 100);
    popup->addLeftBtn(PopupButton::Back);
    KRTButton* execute = popup->addRightBtn(PopupButton::StatusConfirm);
    onTap(execute, [self = RefPtr(this)] {
        self->post({requests::addBlacklist(self->targetCode()), requests::blacklist()},
                   [self] { self->didAddBlackList(); });
        if (Popup* shown = self->blackListPopup_) shown->remove();
    });
    popup->show();
}

void FriendApplicationFlow::didAddBlackList() {
    EasyPopup* popup = EasyPopup::createByTemplate(400, "ブラックリスト追加完了");
    if (!popup) return;
    blackListPopup_ = popup;
    popup->addLabel(targetName() + "さんをブラックリストに追加しました。", 200);
    showResult(popup, &FriendApplicationFlow::tellDelegate<&FriendApplicationFlowDelegate::didAddBlackListFriends>);
}

void FriendApplicationFlow::startRemoveBlackListFriend(FriendListModel* target) {
    target_ = target;
    genRemoveBlackListPopup();
}

void FriendApplicationFlow::genRemoveBlackListPopup() {
    EasyPopup* popup = EasyPopup::createByTemplate(610, "ブラックリスト解除");
    if (!popup) return;
    popup->hideCloseButton();
    popup->addLeftBtn(PopupButton::Back);
    popup->addRightBtn("friend/blacklist/friend_blacklist_button_release.png");
    replaceWithListCellFromBlackList(popup, 275);
    popup->addLabel(targetName() +
                        "さんのブラックリスト登録を解除しますか?\n※ブラックリスト解除すると、フレンド申請する/"
                        "されるが出来るようになります。",
                    250, TextHAlignment::Left, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), 543);
    popup->closeOnTap(Popup::kRightButton, [self = RefPtr(this)] { self->removeFromBlackList(); });
    popup->show();
}

void FriendApplicationFlow::removeFromBlackList() {
    post({requests::deleteBlacklist(targetCode()), requests::friendList(FriendList::ReceivedRequests),
          requests::blacklist()},
         [this] { genRemoveBlackListConfirmPopup(); });
}

void FriendApplicationFlow::genRemoveBlackListConfirmPopup() {
    EasyPopup* popup = EasyPopup::createByTemplate(600, "ブラックリスト解除");
    if (!popup) return;
    popup->addLabel("この方へのフレンド申請•承認が出来るようになりました", 200, TextHAlignment::Left,
                    FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), 543);
    replaceWithListCellFromBlackList(popup, 220);
    showResult(popup, &FriendApplicationFlow::removeRows);
}
