// Messages, replies, greetings and the deletion of one's own message.

#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

namespace {

/// The height that the gold earned by a message adds to the popup that tells it was sent.
constexpr int kGoldHeight = 110;
constexpr int kSentHeight = 750;
constexpr int kSentRowY = 430;

}  // namespace

void FriendApplicationFlow::convertMsgModel2FriendListModel(MessageModel* message, FriendListModel* target) {
    target->setAvatarThumbnail(message->getAvatarThumbnail());
    target->setNickname(message->getNickname());
    target->setSelfIntroduction(message->getMessage());
    const CharacterModel* partner =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(message->getCharaId());
    target->setCharaName(partner ? partner->getCharaName() : "");
}

// Writing.

template <class Layout>
void FriendApplicationFlow::openMessageInput(const std::string& title, int tag, std::function<void()> send) {
    Popup* popup = parts::open<Layout>(title);
    setApplyPopup(popup);
    popup->setTag(tag);
    popup->setDelegate(this);
    replaceWithFriendListCell(popup, tag == kMessageTag, false);
    popup->closeOnTap(Layout::kBack);
    onTap(popup, Layout::kConfirm, std::move(send));
}

template <class Layout>
Popup* FriendApplicationFlow::openMessageConfirm(const std::string& title, std::function<void()> modify, Step send) {
    if (Popup* input = applyPopup_) input->remove();
    Popup* popup = parts::open(Popup::templateHeight(Layout::kSize, title), title, Layout::kPath, {messageText_});
    confirmPopup_ = popup;
    popup->closeOnTap(Layout::kModify, std::move(modify));
    onTap(popup, Layout::kSend, [self = RefPtr(this), send] { (self.get()->*send)(); });
    return popup;
}

void FriendApplicationFlow::getMessagePopupFromFriendList(FriendListModel* target) {
    target_ = target;
    isFromFriendList_ = true;
    openMessageInput<flow::MessageInput>(targetName() + "さんにメッセージを送ります！", kMessageTag,
                                         [self = RefPtr(this)] { self->sendMessage(false, false); });
}

void FriendApplicationFlow::genMessagePopup(MessageModel* message, bool refreshesAllLists) {
    currentMessage_ = message;
    isReply_ = true;
    if (!target_) target_ = engine::make<FriendListModel>();
    convertMsgModel2FriendListModel(message, target_);
    openMessageInput<flow::ReplyInput>(
        message->getNickname() + "さんに返信しますか?", kReplyTag,
        [self = RefPtr(this), refreshesAllLists] { self->sendMessage(refreshesAllLists, true); });
}

void FriendApplicationFlow::sendMessage(bool refreshesAllLists, bool isReply) {
    if (!textInput_) return;
    const std::string text = textInput_->getText();
    if (text.empty() || StrUtils::isBlankString(text)) return;
    if (isErrInputText(text)) return;
    refreshesAllLists_ = refreshesAllLists;
    messageText_ = text;
    removeTextField();
    if (isReply) {
        configSendMessageConfirmPopup();
    } else {
        configFriendSendMessageConfirmPopup();
    }
}

void FriendApplicationFlow::configFriendSendMessageConfirmPopup() {
    isFromFriendList_ = true;
    Popup* popup = openMessageConfirm<flow::MessageConfirm>(
        "この内容でよろしいですか？", [self = RefPtr(this)] { self->getMessagePopupFromFriendList(self->target_); },
        &FriendApplicationFlow::didTapSendMessage);
    popup->hideCloseButton();
    replaceWithFriendListCell(popup, true, false);
}

void FriendApplicationFlow::configSendMessageConfirmPopup() {
    isFromFriendList_ = false;
    // The reply opened again refreshes only the exchange with its writer, whichever screen it came from.
    openMessageConfirm<flow::ReplyConfirm>(
        "この内容でよろしいですか？", [self = RefPtr(this)] { self->genMessagePopup(self->currentMessage_, false); },
        &FriendApplicationFlow::didTapSendMessage);
}

void FriendApplicationFlow::didTapSendMessage() {
    goldSnapshot_ = stores::gold();
    post(isFromFriendList_ ? friend_batch::message(targetCode(), messageText_)
                           : friend_batch::reply(*currentMessage_, messageText_, refreshesAllLists_),
         &FriendApplicationFlow::didSendMessage);
}

bool FriendApplicationFlow::didSendMessage(RequestError* error) {
    if (error) return false;
    tellDelegate<&FriendApplicationFlowDelegate::didFriendApplicationFlowSendMessage>();
    configSentPopup(isFromFriendList_);
    return true;
}

void FriendApplicationFlow::configSentPopup(bool isFromFriendList) {
    const bool earned = stores::gold() > goldSnapshot_;
    if (Popup* confirm = confirmPopup_) confirm->remove();
    const int extra = earned ? kGoldHeight : 0;
    Popup* popup = parts::open(kSentHeight + extra, "メッセージを送信しました!", flow::Sent::kPath, {messageText_});
    popup->hideCloseButton();
    replaceWithListCellFromBlackList(popup, kSentRowY + extra);
    if (earned) {
        addUI_MoneyIncreased(popup, flow::Sent::kGold);
        if (target_) target_->setIsSentMessage(true);
    }
    setShown(popup, flow::Sent::kHeading, isFromFriendList);
    popup->addBtnOK();
}

// Greetings.

void FriendApplicationFlow::genGreetingPopup(FriendListModel* target) {
    target_ = target;
    isGreetAll_ = false;
    goldSnapshot_ = stores::gold();
    Popup* popup = parts::open<flow::Greeting>(targetName() + "さんにあいさつする？");
    confirmPopup_ = popup;
    popup->closeOnTap(flow::Greeting::kBack);
    onTap(popup, flow::Greeting::kGreet, [self = RefPtr(this)] { self->greetFriend(); });
    replaceWithFriendListCell(popup, false, false);
}

void FriendApplicationFlow::greetFriend() {
    post(friend_batch::greet({targetCode()}, ToWhom::One), &FriendApplicationFlow::didSendGreeting);
}

void FriendApplicationFlow::genGreetingAllFriendPopup(RefList<FriendListModel> friends) {
    greetAllList_ = std::move(friends);
    isGreetAll_ = true;
    Popup* popup =
        parts::open<flow::GreetingAll>("全員にまとめて\nあいさつしますか？", {static_cast<int>(greetAllList_.size())});
    confirmPopup_ = popup;
    popup->closeOnTap(flow::GreetingAll::kBack);
    onTap(popup, flow::GreetingAll::kGreet, [self = RefPtr(this)] { self->greetAllFriends(); });
}

void FriendApplicationFlow::greetAllFriends() {
    goldSnapshot_ = stores::gold();
    std::vector<std::string> codes;
    for (const RefPtr<FriendListModel>& friend_ : greetAllList_) codes.push_back(friend_->getFriendSearchCode());
    post(friend_batch::greet(codes, ToWhom::All), &FriendApplicationFlow::didSendGreeting);
}

bool FriendApplicationFlow::didSendGreeting(RequestError* error) {
    if (error) return parts::tellFailure("あいさつできませんでした", error);
    genGreetedPopup(isGreetAll_);
    return true;
}

void FriendApplicationFlow::genGreetedPopup(bool isAll) {
    if (Popup* asked = confirmPopup_) asked->remove();
    Popup* popup = isAll ? parts::open<flow::GreetedAll>("フレンド全員に\nあいさつしました!")
                         : parts::open<flow::Greeted>(targetName() + "さんにあいさつしました！");
    if (!isAll) replaceWithFriendListCell(popup, false, true);
    addUI_MoneyIncreased(popup, isAll ? flow::GreetedAll::kGold : flow::Greeted::kGold);
    showResult(popup, [this] { tellDelegate<&FriendApplicationFlowDelegate::didGreetingFriend>(); });
}

// Deleting one's own message.

void FriendApplicationFlow::genRemoveOtherMessagePopup() {
    Popup* popup = parts::open<flow::MessageDelete>("あなたのメッセージを削除します");
    confirmPopup_ = popup;
    popup->closeOnTap(flow::MessageDelete::kCancel);
    onTap(popup, flow::MessageDelete::kDelete, [self = RefPtr(this)] {
        self->post({requests::deleteMessage(self->currentMessage_->getMessageID())},
                   &FriendApplicationFlow::didDeleteMessage);
    });
}

bool FriendApplicationFlow::didDeleteMessage(RequestError* error) {
    if (error) return false;
    removeRows();
    if (Popup* asked = confirmPopup_) asked->remove();
    if (EasyPopup* done = EasyPopup::createMsgDeleted()) done->show();
    return true;
}
