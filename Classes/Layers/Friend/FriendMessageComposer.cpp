/*
 * Carries a text from the input popup through its confirmation to the request and the popup that
 * reports the sending, and runs the shorter course of a greeting, which has no text. The text
 * leaves the native field once, in keepText; the confirmation, the request and the final popup
 * then all use that copy. The flow's applyPopup_ and confirmPopup_ remember the popup of the
 * current step so that the next one can remove it. Button handlers hold a RefPtr to the flow,
 * which keeps it alive while a popup can still call it.
 */
#include "Layers/Friend/FriendMessageComposer.h"

#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Friend/FriendFlowBatches.h"
#include "Models/Stores.h"
#include "UtilClasses/Platform/TextInput.h"
#include "layouts/friend/flow.h"

namespace parts = friend_popup;
namespace flow = layout::friend_::flow;

namespace {

/// The height that the gold earned by a message adds to the popup that tells it was sent.
constexpr int kGoldHeight = 110;
using RowPlaces = layout::friend_::RowPlaces;

}  // namespace

// The field and its text.

void FriendMessageComposer::setField(TextInput* field) {
    // This only swaps the reference: a native field already held is not taken off the screen,
    // which is why layField calls removeField first.
    field_ = field;
}

// The default is written into text_ as well, so it counts as the kept text from then on. A second
// call, after the player chose to modify her message, therefore shows what she wrote and ignores
// defaultText. Without a panel in the popup there is no field, and text_ stays as it was.
void FriendMessageComposer::layField(Popup* popup, const std::string& defaultText) {
    removeField();
    setField(parts::addTextField(popup));
    if (!field_) return;
    if (text_.empty()) text_ = defaultText;
    field_->setText(text_);
}

// Clearing the reference makes a repeated call harmless; the destructor calls this too, so the
// field does not outlive the composer.
void FriendMessageComposer::removeField() {
    if (field_) field_->remove();
    field_ = nullptr;
}

// Covering only records the state. The field stops taking input when disableWhileCovered is
// called, which also serves a field laid after the cover went up.
void FriendMessageComposer::setCovered(bool covered) {
    covered_ = covered;
    if (!covered && field_) field_->setTextInputIsEnable(true);
}

void FriendMessageComposer::disableWhileCovered() {
    if (covered_ && field_) field_->setTextInputIsEnable(false);
}

// The answer depends on the rule alone: it is true even when the error popup could not be made.
// The tag and delegate let the flow recognise the popup when it reports back.
bool FriendMessageComposer::refuses(const std::string& text, const TextRule& rule) {
    VariantMap messages = rule.complaints(text);
    if (!TextRule::fails(messages)) return false;
    if (Popup* error = parts::showInputErrors(std::move(messages), field_)) {
        error->setDelegate(&flow_);
        error->setTag(FriendApplicationFlow::kInputErrorTag);
    }
    return true;
}

// On false the field stays and text_ keeps its earlier value, so the player can go on typing. A
// text that the rule passes over is dropped without a popup, while a refused one gets the error
// popup from refuses.
bool FriendMessageComposer::keepText(const TextRule& rule) {
    if (!field_) return false;
    const std::string text = field_->getText();
    if (rule.passesOver(text) || refuses(text, rule)) return false;
    text_ = text;
    removeField();
    return true;
}

// Messages and replies.

template <class Layout>
void FriendMessageComposer::openInput(const std::string& title, int tag, std::function<void()> send) {
    // The confirm button is bound with onTap, not closeOnTap, because the text may still be
    // refused and the player then needs this popup again. It is openConfirm that removes it,
    // through applyPopup_.
    Popup* popup = parts::open<Layout>(title);
    flow_.setApplyPopup(popup);
    popup->setTag(tag);
    popup->setDelegate(&flow_);
    flow_.replaceWithFriendListCell(popup, tag == FriendApplicationFlow::kMessageTag, false);
    popup->closeOnTap(Layout::kBack);
    onTap(popup, Layout::kConfirm, std::move(send));
}

// Called after keepText, since text_ fills the layout. The send button leaves the popup open;
// openSent removes it through confirmPopup_. The height overload of open keeps the close button,
// so a caller that does not want it hides it.
template <class Layout>
Popup* FriendMessageComposer::openConfirm(const std::string& title, std::function<void()> modify) {
    if (Popup* input = flow_.applyPopup_) input->remove();
    Popup* popup = parts::open(Popup::templateHeight(Layout::kSize, title), title, Layout::kPath, {text_});
    flow_.confirmPopup_ = popup;
    popup->closeOnTap(Layout::kModify, std::move(modify));
    onTap(popup, Layout::kSend, [flow = RefPtr(&flow_)] { flow->didTapSendMessage(); });
    return popup;
}

void FriendMessageComposer::openMessage() {
    isFromFriendList_ = true;
    openInput<flow::MessageInput>(flow_.targetName() + "さんにメッセージを送ります！",
                                  FriendApplicationFlow::kMessageTag,
                                  [flow = RefPtr(&flow_)] { flow->sendMessage(false, false); });
}

// The flow's currentMessage_ must be set beforehand, as its nickname goes into the title.
void FriendMessageComposer::openReply(bool refreshesAllLists) {
    isReply_ = true;
    openInput<flow::ReplyInput>(
        flow_.currentMessage_->getNickname() + "さんに返信しますか?", FriendApplicationFlow::kReplyTag,
        [flow = RefPtr(&flow_), refreshesAllLists] { flow->sendMessage(refreshesAllLists, true); });
}

// The refresh choice changes only together with the text, so a refused text leaves both as they
// were.
bool FriendMessageComposer::keepMessage(bool refreshesAllLists) {
    if (!keepText(text_rules::kMessage)) return false;
    refreshesAllLists_ = refreshesAllLists;
    return true;
}

void FriendMessageComposer::confirmMessage() {
    isFromFriendList_ = true;
    Popup* popup = openConfirm<flow::MessageConfirm>(
        "この内容でよろしいですか？", [flow = RefPtr(&flow_)] { flow->getMessagePopupFromFriendList(flow->target_); });
    // Leaves the modify and send buttons as the ways on; confirmReply keeps its close button.
    popup->hideCloseButton();
    flow_.replaceWithFriendListCell(popup, true, false);
}

void FriendMessageComposer::confirmReply() {
    isFromFriendList_ = false;
    // The reply opened again refreshes only the exchange with its writer, whichever screen it came from.
    openConfirm<flow::ReplyConfirm>("この内容でよろしいですか？",
                                    [flow = RefPtr(&flow_)] { flow->genMessagePopup(flow->currentMessage_, false); });
}

// The confirmation shown last decides between message and reply, as confirmMessage and
// confirmReply set isFromFriendList_. The gold must be noted before the request goes out, because
// openSent finds out whether any was earned by comparing with it.
VariantList FriendMessageComposer::messageBatch() {
    goldSnapshot_ = stores::gold();
    return isFromFriendList_ ? friend_batch::message(flow_.targetCode(), text_)
                             : friend_batch::reply(*flow_.currentMessage_, text_, refreshesAllLists_);
}

// Gold counts as earned only if the store now holds more than the snapshot: 500 before and 520 now
// adds the gold panel and marks the target as messaged, 500 and 500 does neither. With gold the
// popup is 110 higher and the row is raised by the same 110, which keeps its distance from the
// top.
void FriendMessageComposer::openSent(bool isFromFriendList) {
    const bool earned = stores::gold() > goldSnapshot_;
    if (Popup* confirm = flow_.confirmPopup_) confirm->remove();
    const int extra = earned ? kGoldHeight : 0;
    constexpr char kTitle[] = "メッセージを送信しました!";
    Popup* popup =
        parts::open(Popup::templateHeight(flow::Sent::kSize, kTitle) + extra, kTitle, flow::Sent::kPath, {text_});
    popup->hideCloseButton();
    flow_.replaceWithListCellFromBlackList(popup, parts::rowY(RowPlaces::kSent) + extra);
    if (earned) {
        flow_.addUI_MoneyIncreased(popup, flow::Sent::kGold);
        if (flow_.target_) flow_.target_->setIsSentMessage(true);
    }
    setShown(popup, flow::Sent::kHeading, isFromFriendList);
    popup->addBtnOK();
}

// Greetings.

void FriendMessageComposer::openGreeting() {
    isGreetAll_ = false;
    // Noted as the question opens, whereas greetAllBatch notes it when the request is built.
    goldSnapshot_ = stores::gold();
    Popup* popup = parts::open<flow::Greeting>(flow_.targetName() + "さんにあいさつする？");
    flow_.confirmPopup_ = popup;
    popup->closeOnTap(flow::Greeting::kBack);
    onTap(popup, flow::Greeting::kGreet, [flow = RefPtr(&flow_)] { flow->greetFriend(); });
    flow_.replaceWithFriendListCell(popup, false, false);
}

// The list is held until the request is built, so the greeting goes to the same friends whose
// number the popup shows. That number is read from greetAll_ because friends has been moved from.
void FriendMessageComposer::openGreetingAll(RefList<FriendListModel> friends) {
    greetAll_ = std::move(friends);
    isGreetAll_ = true;
    Popup* popup =
        parts::open<flow::GreetingAll>("全員にまとめて\nあいさつしますか？", {static_cast<int>(greetAll_.size())});
    flow_.confirmPopup_ = popup;
    popup->closeOnTap(flow::GreetingAll::kBack);
    onTap(popup, flow::GreetingAll::kGreet, [flow = RefPtr(&flow_)] { flow->greetAllFriends(); });
}

VariantList FriendMessageComposer::greetAllBatch() {
    goldSnapshot_ = stores::gold();
    std::vector<std::string> codes;
    for (const RefPtr<FriendListModel>& friend_ : greetAll_) codes.push_back(friend_->getFriendSearchCode());
    return friend_batch::greet(codes, ToWhom::All);
}

// The gold panel is added without comparing amounts, unlike in openSent. The delegate hears of the
// greeting when OK is tapped, not when this popup opens. A greeting to everyone has no single
// player to show, so it gets no row.
void FriendMessageComposer::openGreeted(bool isAll) {
    if (Popup* asked = flow_.confirmPopup_) asked->remove();
    Popup* popup = isAll ? parts::open<flow::GreetedAll>("フレンド全員に\nあいさつしました!")
                         : parts::open<flow::Greeted>(flow_.targetName() + "さんにあいさつしました！");
    if (!isAll) flow_.replaceWithFriendListCell(popup, false, true);
    flow_.addUI_MoneyIncreased(popup, isAll ? flow::GreetedAll::kGold : flow::Greeted::kGold);
    parts::showResult(
        popup, [flow = RefPtr(&flow_)] { flow->tellDelegate<&FriendApplicationFlowDelegate::didGreetingFriend>(); });
}
