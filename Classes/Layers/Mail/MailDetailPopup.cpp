/*
 * Shows one letter as a sheet that unfolds over a veil, with a close button and, if the letter
 * brings a present, a button to receive it. Creation builds the sheet, and the first onEnter
 * starts the animations, the touches and the buttons. Receiving sends a batch; its answer updates
 * the button and the letter, tells the owner, and leads through the present's popup to the
 * newcomers' mission check, whose callback closes the letter. Two guides can run along the way,
 * and runningGuide_ remembers which one to mark as seen.
 */
#include "Layers/Mail/MailDetailPopup.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/Mail/MailRequests.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/NinePatch.h"
#include "layouts/mail/mail.h"

namespace act = engine::act;

namespace {

using PresentLayout = popups::mailbox::LetterPresentPopup;
using Letter = layout::mail::Letter;
using Guide = layout::mail::LetterGuide;

constexpr float kOpenSeconds = 0.2f;
// Out of 255, so the veil ends a little under half opaque.
constexpr int kVeilOpacity = 122;
/// The present that the welcome letter brings, which the second guide is about.
constexpr int kWelcomePresent = 82;

/// How far the buttons reach below the foot of the sheet.
float buttonDrop() {
    // The close button's spot lies below the foot, where y is negative: a lower edge of -60 gives
    // a drop of 60.
    return -spotRect(Letter::kPath, Letter::kClose, {}).minY();
}

}  // namespace

// Turns "Hi ＠【名前】<br />Bye" with the nickname Aki into "Hi Aki" and "Bye" on two lines. Breaks are
// replaced before the name goes in, so a nickname that contains the tag keeps it as plain text.
// Only this exact spelling of the tag is matched.
std::string MailDetailPopup::formatText(const std::string& text, const std::string& nickname) {
    const std::string broken = CommonUtility::getReplaceString(text, "<br />", "\n");
    return CommonUtility::getReplaceString(broken, "＠【名前】", nickname);
}

bool MailDetailPopup::initWithMail(MailModel* mail) {
    if (!mail || !BaseLayer::init()) return false;
    mail_ = mail;
    setColor({255, 193, 206});
    // Starts unseen; onEnter fades the veil in.
    setOpacity(0);

    const std::string text = formatText(mail->getText(), ModelManager::getInstance()->getUserModel()->getNickname());
    // The text wraps at the width that the layout gives, or gets 0 when the layout has none. Its
    // height is then known, and the sheet is sized from it.
    auto* label = BaseLabel::createWithTTF(
        FontUtils::getConfig(24, FontUtils::FontType::Regular), text, engine::TextHAlignment::Left,
        static_cast<int>(partNumber(Letter::kPath, Letter::kText, "wrap").value_or(0)));
    auto* center = engine::NinePatch::create("mailbox/mailbox_background_mail_detail_center.png");
    auto* header = BaseSprite::create("mailbox/mailbox_background_mail_detail_header.png");
    footer_ = BaseSprite::create(engine::format(
        "chara/thumbnail/mailbox/character_mailbox_background_mail_detail_footer_%d.png", mail->getCharacterId()));
    // The pieces are measured and joined below, so the letter is not made if one is missing, such
    // as the foot for this sender.
    if (!label || !center || !header || !footer_) return false;
    label->setTextColor({0, 0, 0, 255});
    // The sheet is as wide as its header, and its paper as tall as the text.
    const float width = header->getContentSize().width;
    center->setContentSize({width, label->getContentSize().height});
    label->setPosition(center->getContentSize().center());
    center->addChild(label);

    // Header, text and foot stack without gaps around the middle of the screen.
    const float height =
        header->getBoundingBox().size.height + center->getContentSize().height + footer_->getBoundingBox().size.height;
    content_ = engine::Node::create();
    content_->setContentSize({width, height});
    // The anchor has to count for the position, and it is the middle, so the sheet unfolds from
    // its centre line and folds back to it.
    content_->setIgnoreAnchorPointForPosition(false);
    content_->setAnchorPoint(anchor::kMiddle);
    // The buttons hang below the foot: the sheet and they are centred together.
    content_->setPosition(getLayerSize().center() + Vec2(0, buttonDrop() / 2));
    for (Node* part : {static_cast<Node*>(header), static_cast<Node*>(center), footer_}) content_->addChild(part);
    arrange(Letter::kPath, {{Letter::kCenter, center}, {Letter::kHeader, header}, {Letter::kFooter, footer_}});
    addChild(content_);
    return true;
}

void MailDetailPopup::show(Navigator* over) {
    if (!over) return;
    setLocalZOrder(kZOrder);
    over->addBaseLayer(this);
}

void MailDetailPopup::onEnter() {
    BaseLayer::onEnter();
    // The setup runs once. If the popup enters a scene again, it must not get a second listener or
    // a second set of buttons.
    if (std::exchange(hasOpened_, true)) return;
    addTouchListener();
    // The first guide is due only until it has been seen, and only on a letter from this one
    // sender.
    isGuidePending_ = !UserConfig::getInstance()->getFirstAccess(kGuideReceive) &&
                      mail_->getCharacterId() == CharacterModel::kPalaceOffice;
    content_->setScale(1, 0);
    content_->runAction(act::scaleTo(kOpenSeconds, 1, 1));
    addButton();
    runAction(act::fadeTo(kOpenSeconds, kVeilOpacity));
}

// Adds the buttons to the foot, so they move with the sheet. Each starts at scale 0 and grows for
// 0.15 seconds after its delay: receive is full size at 0.25 seconds, close at 0.35.
void MailDetailPopup::addButton() {
    const auto grow = [](KRTButton* button, float delay, std::function<void()> then) {
        button->setScale(0);
        button->runAction(act::sequence({act::delay(delay), act::scaleTo(0.15f, 1), act::call(std::move(then))}));
    };
    if (mail_->getPresentFlg()) {
        auto* receive = KRTButton::create("mailbox/mailbox_button_receive.png", SEButtonType::OK);
        footer_->addChild(receive);
        arrange(Letter::kPath, {{Letter::kReceive, receive}});
        receiveButton_ = receive;
        onTap(receive, [this] { receivePresent(); });
        // A present taken earlier still shows its button, but in the received state and deaf to
        // touches.
        if (!mail_->getNotReceivePresentFlg()) disableReceivePresentButton();
        // The guide starts once the button has grown, because it takes the lit area from the
        // button itself.
        grow(receive, 0.1f, [this] {
            if (isGuidePending_ && receiveButton_) startGuide(kGuideReceive, receiveButton_);
        });
    }
    auto* close = KRTButton::create("mailbox/mailbox_button_close.png", SEButtonType::Cancel);
    footer_->addChild(close);
    arrange(Letter::kPath, {{Letter::kClose, close}});
    closeButton_ = close;
    onTap(close, [this] { remove(); });
    grow(close, 0.2f, [] {});
}

void MailDetailPopup::addTouchListener() {
    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch& touch) {
        // Outside the letter, once it has opened and while nothing waits, a touch closes it.
        if (getNumberOfRunningActions() == 0 && !content_->containsWorldPoint(touch.getLocation())) remove();
        return true;
    };
    getEventDispatcher()->addListener(listener, this);
}

// Asks for the present, and in the same batch for the letters, the badge and the present data.
// Nothing changes on the screen until the batch is done.
void MailDetailPopup::receivePresent() {
    VariantList batch{requests::letterPresent(mail_->getUserMailId()), requests::letters(),
                      Request::getRequestParam(action::kBadge), Request::getRequestParam(action::kGetPresent)};
    sendBatch(this, std::move(batch), {.done = [this] { didReceivePresent(); }});
}

void MailDetailPopup::didReceivePresent() {
    disableReceivePresentButton();
    // Cleared before the owner is told, so a row that is built from this letter from now on shows
    // the present as received.
    mail_->setNotReceivePresentFlg(false);
    if (didReceive_) didReceive_(receiveButton_);
    showPresentPopup();
}

void MailDetailPopup::disableReceivePresentButton() {
    // A letter without a present has no such button.
    if (!receiveButton_) return;
    receiveButton_->changeSprite("mailbox/mailbox_button_received.png", "mailbox/mailbox_button_received.png", "");
    receiveButton_->setTouchEnable(false);
}

void MailDetailPopup::showPresentPopup() {
    // The answer may have named no present, or one that the masters lack: then there is nothing to show.
    const std::vector<int> ids = ModelManager::getInstance()->getMailModelManager()->getReceiveMailPresents();
    // Only the first present of the answer is shown. With an empty list nothing is looked up, and
    // the flow goes straight on to the mission check.
    const PresentModel* present =
        ids.empty() ? nullptr : ModelManager::getInstance()->getPresentModelManager()->getPresentById(ids.front());
    if (!present || !present->getItem()) return checkNewcomerMission();
    const RefPtr<BaseItemModel> item = present->getItem();

    Popup* popup = Popup::open<PresentLayout>("贈り物", {item->getName()});
    popup->hideCloseButton();
    if (Node* holder = findByTag(popup, PresentLayout::kBox)) {
        auto* box = Presentbox::create(0.8f);
        box->setPosition(holder->getContentSize().center());
        box->startAnimation();
        holder->addChild(box);
        box->startEffect();
        box->startItemAnimation({item});
    }
    // The mission check waits for the OK button, so its popup does not cover the present. The
    // guard is needed because the letter may be gone by then.
    popup->closeOnTap(PresentLayout::kOk, engine::guarded(this, [this] { checkNewcomerMission(); }));
    // The second guide is for the welcome present alone, and only until it has been seen.
    if (UserConfig::getInstance()->getFirstAccess(kGuidePresentOk) || present->getPresentId() != kWelcomePresent)
        return;
    // A quick tap may have closed the popup, or started to, before the guide comes: then it is not shown. Once the
    // popup has opened, only its closing runs on it.
    const WeakPtr<Popup> shown = popup;
    const WeakPtr<Node> ok = findByTag(popup, PresentLayout::kOk);
    // Runs on the letter and not on the popup, so remove() cancels the wait together with the
    // letter's other actions.
    runAction(act::after(0.6f, [this, shown, ok] {
        if (shown && ok && shown->getNumberOfRunningActions() == 0) startGuide(kGuidePresentOk, ok);
    }));
}

void MailDetailPopup::checkNewcomerMission() {
    NewcomerAchievePopup::showAchieved(engine::guarded(this, [this] { remove(); }));
}

void MailDetailPopup::startGuide(UserConfig::TutorialFirstAccessType type, Node* target) {
    auto* guide = TutorialBaseLayer::createWithType(type);
    if (!guide) return;
    // finishedTutorial is told nothing about which guide has ended, so the type is kept here.
    runningGuide_ = type;
    guide->setDelegate(this);
    const Rect screen{{}, getLayerSize()};
    guide->setCharacterPosition(spotRect(Guide::kPath, Guide::kSpeaker, screen).origin);
    const Rect balloon = spotRect(Guide::kPath, Guide::kBalloon, screen);
    guide->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloon.origin, balloon.size.width);
    // Sets the area that getEffectRect returns, so it comes before the arrow, which is placed
    // relative to that area.
    guide->setRectByNode(target);
    guide->pointArrow(TutorialBaseLayer::arrowType::DownLeft,
                      spotRect(Guide::kPath, Guide::kArrow, guide->getEffectRect()).origin);
    guide->show(Navigator::of(this));
}

// Marks the running guide as seen, so it is not offered again. The type is read for both steps
// before it is reset, and a call with no guide running does nothing.
void MailDetailPopup::finishedTutorial() {
    if (!runningGuide_) return;
    UserConfig::getInstance()->completedFirstAccess(*runningGuide_);
    if (*runningGuide_ == kGuideReceive) isGuidePending_ = false;
    runningGuide_.reset();
}

void MailDetailPopup::remove() {
    // The close button, a touch outside, the mission check and the owner's onExit can each ask for
    // this; only the first call starts the closing.
    if (std::exchange(isClosing_, true)) return;
    if (closeButton_) closeButton_->setScale(0);
    // Comes before the closing is started, or it would stop that too. It also drops a second guide
    // that is still waiting.
    stopAllActions();
    content_->runAction(act::scaleTo(0.15f, 1, 0));
    // 0.14 and 0.01 seconds add up to the 0.15 of the folding, so the popup leaves the scene when
    // the sheet has closed.
    runAction(act::sequence({act::fadeTo(0.14f, 0), act::delay(0.01f), act::removeSelf()}));
}
