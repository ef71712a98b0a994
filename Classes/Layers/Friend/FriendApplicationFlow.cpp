/*
 * Walks the player through sending or withdrawing a friend request, each popup button calling the
 * next step. A step that needs the server hands its batch to post, which reports the end to a
 * member function, and that one opens the result or tells of the failure. Button and batch
 * callbacks hold a RefPtr to the flow, so it outlives whoever started it, while popups, table and
 * delegate are held weakly and checked before use. The popup hooks lay and remove the text field
 * by the popup's tag.
 */
#include "Layers/Friend/FriendApplicationFlow.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Platform/TextInput.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

namespace {

constexpr parts::Refusal kRequestRefusals[] = {
    {parts::kOwnLimit, "フレンド人数が上限に達しているので、フレンドになることができませんでした"},
    {parts::kOtherIsFull, "%sさんのフレンド人数がいっぱいになってしまったので、フレンド申請ができませんでした"},
    {parts::kNotAllowed, "%sさんにはフレンド申請できません。"},
};
using RowPlaces = layout::friend_::RowPlaces;

}  // namespace

void FriendApplicationFlow::setRemovesTable(KRTTableView* table, std::vector<int> rows) {
    // Only noted here: the rows go when the player taps OK on a successful result.
    removeTable_ = table;
    removeRows_ = std::move(rows);
}

// Sending.

void FriendApplicationFlow::post(VariantList batch, Answer answer) {
    // The batch holds the flow until it ends, so that its result is shown even if its starter has gone.
    sendBatch(
        nullptr, std::move(batch),
        {.done = [self = RefPtr(this), answer] { (self.get()->*answer)(nullptr); },
         .intercept = [self = RefPtr(this), answer](RequestError* error) { return (self.get()->*answer)(error); }});
}

void FriendApplicationFlow::removeRows() {
    // Without a table, or once it has gone, there is nothing to remove.
    if (KRTTableView* table = removeTable_) table->removeCellsByAnimation(removeRows_);
}

// Popup hooks.

void FriendApplicationFlow::popupShown(Popup* popup) {
    switch (popup->getTag()) {
        case kApplyTag: addTextFieldParts(popup, kDefaultRequestMessage); break;
        case kMessageTag:
            addTextFieldParts(popup, kDefaultMessage);
            // Comes after the field is laid, because it acts on that field.
            messages_.disableWhileCovered();
            break;
        case kReplyTag: addTextFieldParts(popup, kDefaultMessage); break;
        default: break;
    }
}

void FriendApplicationFlow::popupWillRemove(Popup* popup) {
    const int tag = popup->getTag();
    // The same tags as in popupShown: a popup that gets a field there must be listed here too, or
    // the field is left behind.
    if (tag == kApplyTag || tag == kMessageTag || tag == kReplyTag) removeTextField();
}

void FriendApplicationFlow::popupRemoved(Popup* popup) {
    if (popup->getTag() == kInputErrorTag && getTextInput()) getTextInput()->show();
}

// Shared popup parts.

void FriendApplicationFlow::replaceWithFriendListCell(Popup* popup, bool upper, bool lower) {
    parts::addFriendRow(popup, target_, parts::friendRowPlace(messages_.isReply(), upper, lower));
}

void FriendApplicationFlow::popupNewbie() {
    NewcomerAchievePopup::showAchieved();
}

// Sending a friend request.

void FriendApplicationFlow::configApplyPopup() {
    Popup* popup = parts::open<flow::Apply>("この方にフレンド申請しますか？");
    setApplyPopup(popup);
    // popupShown lays the text field by delegate and tag, so without both this popup would have
    // nowhere to type.
    popup->setDelegate(this);
    popup->setTag(kApplyTag);
    replaceWithListCell(popup, parts::rowY(RowPlaces::kApply));
    popup->closeOnTap(flow::Apply::kBack);
    onTap(popup, flow::Apply::kConfirm, [self = RefPtr(this)] { self->sendFriendshipApplication(); });
    // The confirmation is built in the frame of the tap.
    BaseSprite::prefetch(UIGenerator::picturesNamedIn(flow::ApplyConfirm::kPath));
}

void FriendApplicationFlow::sendFriendshipApplication() {
    // The text must be kept before the next popup opens, since removing the input popup takes its
    // field away. If the text is refused, the input popup stays.
    if (messages_.keepText(text_rules::kRequestMessage)) configConfirmPopup();
}

void FriendApplicationFlow::configConfirmPopup() {
    if (Popup* apply = applyPopup_) apply->remove();
    using Confirm = flow::ApplyConfirm;
    Popup* popup = parts::open<Confirm>("この内容でよろしいですか？", {messages_.text()});
    confirmPopup_ = popup;
    replaceWithListCell(popup, parts::rowY(RowPlaces::kApply));
    popup->closeOnTap(Confirm::kModify, [self = RefPtr(this)] { self->configApplyPopup(); });
    onTap(popup, Confirm::kSend, [self = RefPtr(this)] { self->confirmFriendRequest(); });
}

void FriendApplicationFlow::confirmFriendRequest() {
    // The confirmation closes without waiting for the answer; didFriendship reports the outcome in
    // a popup of its own.
    post(friend_batch::request(targetCode(), messages_.text()), &FriendApplicationFlow::didFriendship);
    if (Popup* confirm = confirmPopup_) confirm->remove();
}

bool FriendApplicationFlow::didFriendship(RequestError* error) {
    // Known refusals get their own wording, with the player's name where the text has a %s. Other
    // errors fall to tellFailure, and if that returns false too, the player may retry or cancel.
    if (error)
        return parts::tellRefusal(kRequestRefusals, "フレンド申請できませんでした", error, targetName()) ||
               parts::tellFailure("メッセージを送れませんでした", error);
    confirmFriendshipApplication();
    return true;
}

void FriendApplicationFlow::confirmFriendshipApplication() {
    parts::showResult(parts::openAbout(target_, "フレンド申請しました！"), [self = RefPtr(this)] {
        self->tellDelegate<&FriendApplicationFlowDelegate::didApplyBecomingFriends>();
        self->popupNewbie();
    });
}

// Withdrawing a request.

void FriendApplicationFlow::configWithdrawPopup() {
    EasyPopup* popup = parts::openAbout(target_, "この方へのフレンド申請を\n取り消しますか？");
    // With no popup to ask in, the flow ends here and the delegate hears nothing.
    if (!popup) return;
    confirmPopup_ = popup;
    popup->addLeftBtn(PopupButton::Back);
    KRTButton* withdraw = popup->addRightBtn(PopupButton::RequestCancel);
    onTap(withdraw, [self = RefPtr(this)] { self->withdrawFriendRequest(); });
    popup->show();
}

void FriendApplicationFlow::withdrawFriendRequest() {
    // Unlike when sending, the confirmation stays open until the withdrawal succeeds, so a failure
    // leaves the player where she was.
    post(friend_batch::withdraw(targetCode()), &FriendApplicationFlow::didFriendRequestCancel);
}

void FriendApplicationFlow::withdrawApplication() {
    showRowResult<&FriendApplicationFlowDelegate::didCancelBecomingFriends>(
        "この方へのフレンド申請を\n取り消しました！");
    if (Popup* confirm = confirmPopup_) confirm->remove();
}
