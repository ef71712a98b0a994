// Messages, replies, greetings and the deletion of one's own message.

#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

// The popups' row reads a FriendListModel, so the message is copied into one, with its text
// standing in the self-introduction field.
void FriendApplicationFlow::convertMsgModel2FriendListModel(MessageModel* message, FriendListModel* target) {
    target->setAvatarThumbnail(message->getAvatarThumbnail());
    target->setNickname(message->getNickname());
    target->setSelfIntroduction(message->getMessage());
    // A character ID without a model gives an empty name, so a reused target does not keep the
    // previous partner's name.
    const CharacterModel* partner =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(message->getCharaId());
    target->setCharaName(partner ? partner->getCharaName() : "");
}

void FriendApplicationFlow::genMessagePopup(MessageModel* message, bool refreshesAllLists) {
    // Kept for the later steps: deleting reads the message's ID from here, long after this call
    // has returned.
    currentMessage_ = message;
    // An existing target is overwritten in place; a new one is made only when the flow has none.
    if (!target_) target_ = engine::make<FriendListModel>();
    convertMsgModel2FriendListModel(message, target_);
    messages_.openReply(refreshesAllLists);
}

void FriendApplicationFlow::sendMessage(bool refreshesAllLists, bool isReply) {
    // When keepMessage() returns false the step ends here, and no confirmation opens.
    if (!messages_.keepMessage(refreshesAllLists)) return;
    if (isReply) {
        configSendMessageConfirmPopup();
    } else {
        configFriendSendMessageConfirmPopup();
    }
}

bool FriendApplicationFlow::didSendMessage(RequestError* error) {
    // False means that the failure was not dealt with here, so neither the delegate nor the sent
    // popup follows.
    if (error) return false;
    tellDelegate<&FriendApplicationFlowDelegate::didFriendApplicationFlowSendMessage>();
    configSentPopup(messages_.isFromFriendList());
    return true;
}

// Greetings.

void FriendApplicationFlow::greetFriend() {
    post(friend_batch::greet({targetCode()}, ToWhom::One), &FriendApplicationFlow::didSendGreeting);
}

bool FriendApplicationFlow::didSendGreeting(RequestError* error) {
    // Unlike a failed message, a failed greeting gets its own words, and tellFailure() decides the
    // return value.
    if (error) return parts::tellFailure("あいさつできませんでした", error);
    genGreetedPopup(messages_.isGreetAll());
    return true;
}

// Deleting one's own message.

void FriendApplicationFlow::genRemoveOtherMessagePopup() {
    Popup* popup = parts::open<flow::MessageDelete>("あなたのメッセージを削除します");
    confirmPopup_ = popup;
    popup->closeOnTap(flow::MessageDelete::kCancel);
    // The tap sends without closing the popup; didDeleteMessage() removes it once the deletion
    // succeeds, so a failure leaves it open.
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
