#include "Layers/Friend/FriendApplicationFlow.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/PopupInputError.h"
#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendMessageRule.h"
#include "Layers/Friend/FriendPopupParts.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Layers/Shell/RequestErrorPopup.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/friend/flow.h"

using engine::Node;
using engine::TextHAlignment;
namespace parts = friend_popup;

namespace {

constexpr int kRequestMission = 3;
constexpr char kModifyButton[] = "message/message_button_modify.png";
constexpr char kSendRequestButton[] = "friend/search/friend_search_button_request_send.png";

}  // namespace

FriendApplicationFlow::~FriendApplicationFlow() {
    removeTextField();
}

void FriendApplicationFlow::setRemovesTable(KRTTableView* table, std::vector<int> rows) {
    removeTable_ = table;
    removeRows_ = std::move(rows);
}

void FriendApplicationFlow::setApplyPopup(Popup* popup) {
    applyPopup_ = popup;
}

void FriendApplicationFlow::setTextInput(TextInput* input) {
    textInput_ = input;
}

void FriendApplicationFlow::setTextInputEnable() {
    isShowTutorial_ = false;
    if (textInput_) textInput_->setTextInputIsEnable(true);
}

std::string FriendApplicationFlow::targetCode() const {
    return target_ ? target_->getFriendSearchCode() : "";
}

std::string FriendApplicationFlow::targetName() const {
    return target_ ? target_->getNickname() : "";
}

// Sending.

void FriendApplicationFlow::post(VariantList batch, std::function<void()> done,
                                 std::function<bool(RequestError*)> refusal) {
    busy_ = this;
    const auto idle = [this] { busy_ = nullptr; };
    sendBatch(this, std::move(batch),
              {.done =
                   [this, done = std::move(done)] {
                       const RefPtr<FriendApplicationFlow> alive = this;
                       busy_ = nullptr;
                       done();
                   },
               .intercept =
                   [this, refusal = std::move(refusal)](RequestError* error) {
                       if (!refusal) return false;
                       const RefPtr<FriendApplicationFlow> alive = this;
                       const bool dealt = refusal(error);
                       if (dealt) busy_ = nullptr;
                       return dealt;
                   },
               .cancelled = idle});
}

void FriendApplicationFlow::showFailureNotice(const std::string& title, const std::string& message) {
    using Notice = layout::friend_::FailureNotice;
    Popup* popup = Popup::open<Notice>(title, {message});
    popup->hideCloseButton();
    popup->closeOnTap(Notice::kBack);
}

void FriendApplicationFlow::removeRows() {
    if (KRTTableView* table = removeTable_) table->removeCellsByAnimation(removeRows_);
}

bool FriendApplicationFlow::isErrInputText(const std::string& text) {
    VariantMap messages = friend_message::inputErrors(text);
    if (!friend_message::fails(messages)) return false;
    if (textInput_) textInput_->hide();
    auto* error = PopupInputError::createFromJsonFile(PopupInputError::kLayout, true, messages);
    if (!error) {
        if (textInput_) textInput_->show();
        return true;
    }
    error->setPreTextInput(textInput_);
    error->setDelegate(this);
    error->setTag(kInputErrorTag);
    error->show();
    return true;
}

// Popup hooks.

void FriendApplicationFlow::popupShown(Popup* popup) {
    switch (popup->getTag()) {
        case kApplyTag: addTextFieldParts(popup, kDefaultRequestMessage); break;
        case kMessageTag:
            addTextFieldParts(popup, kDefaultMessage);
            if (isShowTutorial_ && textInput_) textInput_->setTextInputIsEnable(false);
            break;
        case kReplyTag: addTextFieldParts(popup, kDefaultMessage); break;
        default: break;
    }
}

void FriendApplicationFlow::popupWillRemove(Popup* popup) {
    const int tag = popup->getTag();
    if (tag == kApplyTag || tag == kMessageTag || tag == kReplyTag) removeTextField();
}

void FriendApplicationFlow::popupRemoved(Popup* popup) {
    if (popup->getTag() == kInputErrorTag && textInput_) textInput_->show();
}

// Shared popup parts.

void FriendApplicationFlow::addTextFieldParts(Popup* popup, const std::string& defaultText) {
    Node* box = findByTag(popup->getContentLayer(), parts::kTextBackground);
    if (!box) return;
    removeTextField();
    const Size size = box->getContentSize();
    const Vec2 corner = box->convertToWorldSpace({0, 0});
    auto* input =
        TextInput::create({corner.x, corner.y, size.width, size.height}, "", "", 16,
                          FontUtils::getFontColor(FontUtils::FontColor::Pink), TextHAlignment::Left, true, false);
    if (!input) return;
    input->setWrapEnabled(false);
    input->show();
    setTextInput(input);
    if (messageText_.empty()) messageText_ = defaultText;
    input->setText(messageText_);
}

void FriendApplicationFlow::removeTextField() {
    if (textInput_) textInput_->remove();
    textInput_ = nullptr;
}

void FriendApplicationFlow::addTextInputBackground(Popup* popup, Size size, Vec2 position) {
    Node* background = EasyPopup::drawTextInputBG(size);
    background->setTag(parts::kTextBackground);
    background->setPosition(position);
    popup->addPart(background);
}

void FriendApplicationFlow::addMessageText(EasyPopup* popup, int y) {
    popup->addLabel(messageText_, y, TextHAlignment::Left, FontUtils::getFontColor3B(FontUtils::FontColor::Pink), 486);
}

void FriendApplicationFlow::replaceWithListCell(Popup* popup, int y) {
    parts::addSearchRow(popup, target_, y);
}

void FriendApplicationFlow::replaceWithFriendListCell(Popup* popup, bool upper, bool lower) {
    parts::addFriendRow(popup, target_, parts::friendRowPlace(isReply_, upper, lower));
}

void FriendApplicationFlow::replaceWithListCellFromBlackList(Popup* popup, int y) {
    parts::addFriendRow(popup, target_, {{-20, static_cast<float>(y)}});
}

void FriendApplicationFlow::popupNewbie() {
    NewcomerAchievePopup::showAchieved();
}

EasyPopup* FriendApplicationFlow::createRowPopup(const std::string& title) {
    EasyPopup* popup = EasyPopup::createByTemplate(500, title);
    if (!popup) return nullptr;
    popup->hideCloseButton();
    replaceWithListCell(popup, 215);
    return popup;
}

void FriendApplicationFlow::askAboutTarget(const std::string& title, PopupButton action,
                                           void (FriendApplicationFlow::*step)()) {
    EasyPopup* popup = createRowPopup(title);
    if (!popup) return;
    popup->addLeftBtn(PopupButton::Back);
    popup->addRightBtn(action);
    popup->closeOnTap(Popup::kRightButton, [self = RefPtr(this), step] { (self.get()->*step)(); });
    popup->show();
}

void FriendApplicationFlow::showResult(EasyPopup* popup, void (FriendApplicationFlow::*step)()) {
    if (!popup) return;
    popup->hideCloseButton();
    popup->addOKBtn();
    popup->closeOnTap(Popup::kOKButton, [self = RefPtr(this), step] { (self.get()->*step)(); });
    popup->show();
}

EasyPopup* FriendApplicationFlow::createMessageInput(const std::string& title, int tag,
                                                     void (*heading)(EasyPopup*, int)) {
    EasyPopup* popup = EasyPopup::createByTemplate(825, title);
    if (!popup) return nullptr;
    setApplyPopup(popup);
    popup->setTag(tag);
    popup->hideCloseButton();
    popup->setDelegate(this);
    replaceWithFriendListCell(popup, tag == kMessageTag, false);
    heading(popup, 470);
    addTextInputBackground(popup, {457.6f, 170}, {286, 335});
    parts::addNoPersonalInfo(popup, 223);
    popup->addLeftBtn(PopupButton::Back);
    return popup;
}

// Sending a friend request.

void FriendApplicationFlow::startApplictionFlow(FriendListModel* target) {
    target_ = target;
    configApplyPopup();
}

void FriendApplicationFlow::configApplyPopup() {
    EasyPopup* popup = EasyPopup::createByTemplate(830, "この方にフレンド申請しますか？");
    if (!popup) return;
    setApplyPopup(popup);
    popup->addLeftBtn(PopupButton::Back);
    KRTButton* confirm = popup->addRightBtn(PopupButton::StatusConfirm);
    popup->hideCloseButton();
    popup->setDelegate(this);
    popup->setTag(kApplyTag);
    parts::addRequestHeading(popup, 450);
    addTextInputBackground(popup, {514.8f, 180}, {286, 310});
    parts::addNoPersonalInfo(popup, 200);
    replaceWithListCell(popup, 560);
    onTap(confirm, [self = RefPtr(this)] { self->sendFriendshipApplication(); });
    popup->show();
    // The confirmation is built in the frame of the tap.
    BaseSprite::prefetch({kModifyButton, kSendRequestButton});
}

void FriendApplicationFlow::sendFriendshipApplication() {
    if (!textInput_) return;
    const std::string text = textInput_->getText();
    if (isErrInputText(text)) return;
    messageText_ = text;
    removeTextField();
    configConfirmPopup();
}

void FriendApplicationFlow::configConfirmPopup() {
    if (Popup* apply = applyPopup_) apply->remove();
    EasyPopup* popup = EasyPopup::createByTemplate(830, "この内容でよろしいですか？");
    if (!popup) return;
    confirmPopup_ = popup;
    KRTButton* modify = popup->addLeftBtn(kModifyButton);
    KRTButton* send = popup->addRightBtn(kSendRequestButton);
    popup->hideCloseButton();
    parts::addRequestHeading(popup, 450);
    addTextInputBackground(popup, {514.8f, 180}, {286, 310});
    addMessageText(popup, 380);
    parts::addWillBeReviewed(popup);
    replaceWithListCell(popup, 560);
    const WeakPtr<Popup> shown = popup;
    onTap(modify, [self = RefPtr(this), shown] {
        if (shown) shown->remove();
        self->configApplyPopup();
    });
    onTap(send, [self = RefPtr(this)] { self->confirmFriendRequest(); });
    popup->show();
}

void FriendApplicationFlow::confirmFriendRequest() {
    const std::string code = targetCode();
    VariantList batch{
        requests::friendRequest(code),
        requests::sendMessage(code, messageText_),
        requests::friendList(FriendList::Recommended),
        requests::friendList(FriendList::SentRequests),
        requests::messageList(MessageList::ExceptMine),
        requests::messageList(MessageList::All),
    };
    // The newcomers' board counts a first request.
    if (ModelManager::getInstance()->getNewcomerModelManager()->isOpenMission(kRequestMission))
        Request::append(batch, {action::kNewcomerTop, action::kGetPresent});
    post(
        std::move(batch), [this] { confirmFriendshipApplication(); },
        [this](RequestError* error) { return didFriendshipFail(error); });
    if (Popup* confirm = confirmPopup_) confirm->remove();
}

bool FriendApplicationFlow::didFriendshipFail(RequestError* error) {
    constexpr char kTitle[] = "フレンド申請できませんでした";
    switch (error->getStatus()) {
        case kOwnLimit:
            showFailureNotice(kTitle, "フレンド人数が上限に達しているので、フレンドになることができませんでした");
            break;
        case kOtherIsFull:
            showFailureNotice(
                kTitle,
                targetName() + "さんのフレンド人数がいっぱいになってしまったので、フレンド申請ができませんでした");
            break;
        case kNotAllowed: showFailureNotice(kTitle, targetName() + "さんにはフレンド申請できません。"); break;
        default:
            Print::log("friend request failed: %s", error->getErrorMessage().c_str());
            if (auto* popup = RequestErrorPopup::create("メッセージを送れませんでした")) popup->show();
            break;
    }
    return true;
}

void FriendApplicationFlow::confirmFriendshipApplication() {
    showResult(createRowPopup("フレンド申請しました！"), &FriendApplicationFlow::didConfirmFriendship);
}

void FriendApplicationFlow::didConfirmFriendship() {
    tellDelegate<&FriendApplicationFlowDelegate::didApplyBecomingFriends>();
    popupNewbie();
}

// Withdrawing a request.

void FriendApplicationFlow::startWithdrawFlow(FriendListModel* target) {
    target_ = target;
    configWithdrawPopup();
}

void FriendApplicationFlow::configWithdrawPopup() {
    EasyPopup* popup = createRowPopup("この方へのフレンド申請を\n取り消しますか？");
    if (!popup) return;
    confirmPopup_ = popup;
    popup->addLeftBtn(PopupButton::Back);
    KRTButton* withdraw = popup->addRightBtn(PopupButton::RequestCancel);
    onTap(withdraw, [self = RefPtr(this)] { self->withdrawFriendRequest(); });
    popup->show();
}

void FriendApplicationFlow::withdrawFriendRequest() {
    post({requests::friendCancel(targetCode()), requests::friendList(FriendList::SentRequests),
          requests::friendList(FriendList::Recommended)},
         [this] { withdrawApplication(); });
}

void FriendApplicationFlow::withdrawApplication() {
    showResult(createRowPopup("この方へのフレンド申請を\n取り消しました！"), &FriendApplicationFlow::didWithdraw);
    if (Popup* confirm = confirmPopup_) confirm->remove();
}

void FriendApplicationFlow::didWithdraw() {
    removeRows();
    tellDelegate<&FriendApplicationFlowDelegate::didCancelBecomingFriends>();
}
