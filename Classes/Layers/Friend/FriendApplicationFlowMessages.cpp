// Messages, replies, greetings and the deletion of one's own message.

#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendPopupParts.h"
#include "Layers/Shell/RequestErrorPopup.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/friend/popups.h"

using engine::Node;
using engine::TextHAlignment;
namespace parts = friend_popup;
using MoneyLayout = layout::friend_::UiFriendMoneyIncreased;

void FriendApplicationFlow::convertMsgModel2FriendListModel(MessageModel* message, FriendListModel* target) {
    target->setAvatarThumbnail(message->getAvatarThumbnail());
    target->setNickname(message->getNickname());
    target->setSelfIntroduction(message->getMessage());
    const CharacterModel* partner =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(message->getCharaId());
    target->setCharaName(partner ? partner->getCharaName() : "");
}

// Writing.

void FriendApplicationFlow::getMessagePopupFromFriendList(FriendListModel* target) {
    target_ = target;
    isFromFriendList_ = true;
    EasyPopup* popup =
        createMessageInput(targetName() + "さんにメッセージを送ります！", kMessageTag, parts::addMessageHeading);
    if (!popup) return;
    KRTButton* confirm = popup->addRightBtn(PopupButton::StatusConfirm);
    onTap(confirm, [self = RefPtr(this)] { self->sendMessage(false, false); });
    popup->show();
}

void FriendApplicationFlow::genMessagePopup(MessageModel* message, bool refreshesAllLists) {
    currentMessage_ = message;
    isReply_ = true;
    if (!target_) target_ = engine::make<FriendListModel>();
    convertMsgModel2FriendListModel(message, target_);
    EasyPopup* popup =
        createMessageInput(message->getNickname() + "さんに返信しますか?", kReplyTag, parts::addReplyHeading);
    if (!popup) return;
    KRTButton* confirm = popup->addRightBtn(PopupButton::StatusConfirm);
    onTap(confirm, [self = RefPtr(this), refreshesAllLists] { self->sendMessage(refreshesAllLists, true); });
    popup->show();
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
    if (Popup* input = applyPopup_) input->remove();
    isFromFriendList_ = true;
    EasyPopup* popup = EasyPopup::createByTemplate(830, "この内容でよろしいですか？");
    if (!popup) return;
    confirmPopup_ = popup;
    popup->hideCloseButton();
    replaceWithFriendListCell(popup, true, false);
    parts::addMessageHeading(popup, 450);
    addTextInputBackground(popup, {514.8f, 180}, {286, 310});
    addMessageText(popup, 380);
    parts::addWillBeReviewed(popup);
    KRTButton* modify = popup->addLeftBtn(PopupButton::Modify);
    KRTButton* send = popup->addRightBtn(PopupButton::Send);
    const WeakPtr<Popup> shown = popup;
    onTap(modify, [self = RefPtr(this), shown] {
        if (shown) shown->remove();
        self->getMessagePopupFromFriendList(self->target_);
    });
    onTap(send, [self = RefPtr(this)] { self->didTapSendMessage(); });
    popup->show();
}

void FriendApplicationFlow::configSendMessageConfirmPopup() {
    if (Popup* input = applyPopup_) input->remove();
    isFromFriendList_ = false;
    EasyPopup* popup = EasyPopup::createByTemplate(570, "この内容でよろしいですか？");
    if (!popup) return;
    confirmPopup_ = popup;
    popup->addLabel("▼メッセージ▼", 385, TextHAlignment::Center,
                    FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), 543);
    popup->addWhiteBG({550, 150}, 270, 286);
    popup->addLabel(messageText_, 320, TextHAlignment::Left, FontUtils::getFontColor3B(FontUtils::FontColor::Pink),
                    525);
    parts::addContentWarning(popup, 180);
    KRTButton* modify = popup->addLeftBtn(PopupButton::Modify);
    KRTButton* confirm = popup->addRightBtn(PopupButton::MessageConfirm);
    const WeakPtr<Popup> shown = popup;
    // The reply opened again refreshes only the exchange with its writer, whichever screen it came from.
    onTap(modify, [self = RefPtr(this), shown] {
        if (shown) shown->remove();
        self->genMessagePopup(self->currentMessage_, false);
    });
    onTap(confirm, [self = RefPtr(this)] { self->didTapSendMessage(); });
    popup->show();
}

void FriendApplicationFlow::didTapSendMessage() {
    goldSnapshot_ = stores::gold();
    VariantList batch;
    if (isFromFriendList_) {
        batch.push_back(requests::sendMessage(targetCode(), messageText_));
    } else {
        batch.push_back(requests::replyToMessage(currentMessage_->getFriendSearchCode(),
                                                 currentMessage_->getMessageID(), messageText_));
    }
    if (isFromFriendList_ || refreshesAllLists_) {
        batch.push_back(requests::messageList(MessageList::ExceptMine));
        batch.push_back(requests::messageList(MessageList::All));
    } else {
        batch.push_back(requests::friendMessageMe(currentMessage_->getFriendSearchCode()));
        batch.push_back(requests::friendMessageOthers(currentMessage_->getFriendSearchCode()));
    }
    batch.push_back(requests::friendList(FriendList::Friends));
    batch.push_back(Request::getRequestParam(action::kStatus));
    post(std::move(batch), [this] { didSendMessage(); });
}

void FriendApplicationFlow::didSendMessage() {
    tellDelegate<&FriendApplicationFlowDelegate::didFriendApplicationFlowSendMessage>();
    configSentPopup(isFromFriendList_);
}

void FriendApplicationFlow::configSentPopup(bool isFromFriendList) {
    const bool earned = stores::gold() > goldSnapshot_;
    if (Popup* confirm = confirmPopup_) confirm->remove();
    const int extra = earned ? 110 : 0;
    EasyPopup* popup = EasyPopup::createByTemplate(750 + extra, "メッセージを送信しました!");
    if (!popup) return;
    popup->hideCloseButton();
    replaceWithListCellFromBlackList(popup, 430 + extra);
    if (earned) {
        addUI_MoneyIncreased(popup, {286, 485});
        if (target_) target_->setIsSentMessage(true);
    }
    if (isFromFriendList) parts::addMessageHeading(popup, 420);
    addTextInputBackground(popup, {514.8f, 150}, {286, 300});
    addMessageText(popup, 350);
    parts::addContentWarning(popup, 200);
    popup->addOKBtn();
    popup->show();
}

void FriendApplicationFlow::addUI_MoneyIncreased(Popup* popup, Vec2 position) {
    const int now = stores::gold();
    VariantMap options{
        {"placeholders", VariantList{engine::format("ブランが%d増えました", now - goldSnapshot_),
                                     std::to_string(goldSnapshot_), std::to_string(now)}},
        {"changeableHeight", static_cast<int>(MoneyLayout::kSize.height)},
        {"changeableWidth", static_cast<int>(MoneyLayout::kSize.width)},
    };
    Node* panel = UIGenerator::create(MoneyLayout::kPath, options);
    if (!panel) return;
    panel->setContentSize(MoneyLayout::kSize);
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(anchor::kMiddle);
    panel->setPosition(position);
    popup->addPart(panel);
}

// Greetings.

void FriendApplicationFlow::genGreetingPopup(FriendListModel* target) {
    target_ = target;
    isGreetAll_ = false;
    goldSnapshot_ = stores::gold();
    EasyPopup* popup = EasyPopup::createByTemplate(450, targetName() + "さんにあいさつする？");
    if (!popup) return;
    confirmPopup_ = popup;
    popup->hideCloseButton();
    popup->addLeftBtn(PopupButton::Back);
    KRTButton* greet = popup->addRightBtn(PopupButton::Greeting);
    onTap(greet, [self = RefPtr(this)] { self->greetFriend(); });
    replaceWithFriendListCell(popup, false, false);
    popup->show();
}

void FriendApplicationFlow::greetFriend() {
    const std::string code = targetCode();
    post(
        {requests::sendGreeting({code}, ToWhom::One), requests::friendList(FriendList::Friends),
         Request::getRequestParam(action::kStatus), requests::userStatus(code, UserStatusFor::Known),
         requests::messageList(MessageList::ExceptMine), requests::messageList(MessageList::All)},
        [this] { genGreetedPopup(false); }, &FriendApplicationFlow::greetingFailed);
}

bool FriendApplicationFlow::greetingFailed(RequestError* error) {
    Print::log("greeting failed: %s", error->getErrorMessage().c_str());
    if (auto* popup = RequestErrorPopup::create("あいさつできませんでした")) popup->show();
    return true;
}

void FriendApplicationFlow::genGreetingAllFriendPopup(RefList<FriendListModel> friends) {
    greetAllList_ = std::move(friends);
    isGreetAll_ = true;
    EasyPopup* popup = EasyPopup::createByTemplate(420, "全員にまとめて\nあいさつしますか？");
    if (!popup) return;
    confirmPopup_ = popup;
    popup->hideCloseButton();
    popup->addLeftBtn(PopupButton::Back);
    KRTButton* greet = popup->addRightBtn(PopupButton::Greeting);
    popup->addLabel(engine::format("フレンド%d人全員にあいさつします", static_cast<int>(greetAllList_.size())),
                    popup->getCentralY() + 25, TextHAlignment::Center,
                    FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), 543);
    onTap(greet, [self = RefPtr(this)] { self->greetAllFriends(); });
    popup->show();
}

void FriendApplicationFlow::greetAllFriends() {
    goldSnapshot_ = stores::gold();
    std::vector<std::string> codes;
    for (const RefPtr<FriendListModel>& friend_ : greetAllList_) codes.push_back(friend_->getFriendSearchCode());
    post(
        {requests::sendGreeting(codes, ToWhom::All), requests::friendList(FriendList::Friends),
         Request::getRequestParam(action::kStatus)},
        [this] { genGreetedPopup(true); }, &FriendApplicationFlow::greetingFailed);
}

void FriendApplicationFlow::genGreetedPopup(bool isAll) {
    if (Popup* asked = confirmPopup_) asked->remove();
    EasyPopup* popup = isAll ? EasyPopup::createByTemplate(415, "フレンド全員に\nあいさつしました!")
                             : EasyPopup::createByTemplate(570, targetName() + "さんにあいさつしました！");
    if (!popup) return;
    if (!isAll) replaceWithFriendListCell(popup, false, true);
    addUI_MoneyIncreased(popup, {286, 145});
    showResult(popup, &FriendApplicationFlow::tellDelegate<&FriendApplicationFlowDelegate::didGreetingFriend>);
}

// Deleting one's own message.

void FriendApplicationFlow::startRemoveOtherMessage(MessageModel* message) {
    currentMessage_ = message;
    genRemoveOtherMessagePopup();
}

void FriendApplicationFlow::genRemoveOtherMessagePopup() {
    EasyPopup* popup = EasyPopup::createByTemplate(450, "あなたのメッセージを削除します");
    if (!popup) return;
    confirmPopup_ = popup;
    popup->hideCloseButton();
    KRTButton* cancel = popup->addLeftBtn(PopupButton::Cancel1);
    KRTButton* remove = popup->addRightBtn(PopupButton::Delete);
    const WeakPtr<Popup> shown = popup;
    onTap(cancel, [shown] {
        if (shown) shown->remove();
    });
    onTap(remove, [self = RefPtr(this)] {
        self->post({requests::deleteMessage(self->currentMessage_->getMessageID())},
                   [self] { self->didDeleteMessage(); });
    });
    popup->addLabel("一度削除したメッセージは\n復活させることはできません.", 250);
    popup->addLabel("チェックしたメッセージを削除しますか?", 150);
    popup->show();
}

void FriendApplicationFlow::didDeleteMessage() {
    removeRows();
    if (Popup* asked = confirmPopup_) asked->remove();
    if (EasyPopup* done = EasyPopup::createMsgDeleted()) done->show();
}
