/*
 * Draws another player's row in six looks and starts the flow behind each of its buttons. The
 * type, fixed at creation, picks the layout and which buttons are looked up; the model then
 * decides their pictures and whether they can be tapped. Rows are refilled through
 * updateWithModel(), so it must overwrite whatever the previous model left. A tap makes a new
 * flow, kept in flow_, which hears about the table row or reports back to this cell. The first
 * message also brings up a guide, whose steps come back here as its delegate.
 */
#include "Layers/Friend/FriendListTableCell.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/ThumbnailSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/friend/cells.h"
#include "layouts/friend/guides.h"

using engine::Node;

namespace {

namespace cells = layout::friend_;
using Type = FriendListTableCell::cellType;
using ListType = FriendListModel::FriendListType;

// The rows share their tags, so that one piece of code serves every look.
static_assert(cells::FriendListSearchCell::kAction == cells::FriendListRequestSentCell::kAction &&
              cells::FriendListSearchCell::kAction == cells::FriendListSearchCellAdjusted::kAction);
// The friend rows in a list and in a popup are handled by the same lookups, and the introduction
// also by those of the black list.
static_assert(cells::FriendListCellFriend::kMessage == cells::FriendListCellFriendAdjusted::kMessage &&
              cells::FriendListCellFriend::kGreeting == cells::FriendListCellFriendAdjusted::kGreeting &&
              cells::FriendListCellFriend::kIntroduction == cells::FriendBlacklist::kIntroduction);
// These tags are read on rows of different looks; if one layout were renumbered alone, the lookup
// would find the wrong node or none, so the build stops instead.
static_assert(cells::FriendListSearchCell::kAvatar == cells::FriendBlacklist::kAvatar &&
              cells::FriendListSearchCell::kNickname == cells::FriendListCellFriend::kNickname &&
              cells::FriendListSearchCell::kPartnerName == cells::FriendListCellFriend::kPartnerName &&
              cells::FriendListSearchCell::kPartner == cells::FriendBlacklist::kPartner);

using Tags = cells::FriendListSearchCell;
// Taken from one layout each but applied to whichever is loaded, so a tag used on a further look
// must have the same number there.
constexpr int kAvatar = Tags::kAvatar;
constexpr int kNickname = Tags::kNickname;
constexpr int kPartner = Tags::kPartner;
constexpr int kPartnerName = Tags::kPartnerName;
constexpr int kAvatarPoint = Tags::kAvatarPointValue;
constexpr int kMiniGamePoint = Tags::kMiniGamePointValue;
constexpr int kAction = Tags::kAction;
constexpr int kIntroduction = cells::FriendListCellFriend::kIntroduction;
constexpr int kMessage = cells::FriendListCellFriend::kMessage;
constexpr int kGreeting = cells::FriendListCellFriend::kGreeting;
constexpr int kRemoveBlackList = cells::FriendBlacklist::kRemoveBlackList;

// Layout path and row size are kept together so that the two cannot come from different looks.
struct Look {
    const char* path;
    Size size;
};

// The switch has no default, which lets the compiler point out a type without a case. A value
// outside the enum falls through to the search row.
Look lookOf(Type type) {
    switch (type) {
        case Type::Search: return {cells::FriendListSearchCell::kPath, cells::FriendListSearchCell::kSize};
        case Type::SearchInPopup:
            return {cells::FriendListSearchCellAdjusted::kPath, cells::FriendListSearchCellAdjusted::kSize};
        case Type::RequestSent:
            return {cells::FriendListRequestSentCell::kPath, cells::FriendListRequestSentCell::kSize};
        case Type::Friend: return {cells::FriendListCellFriend::kPath, cells::FriendListCellFriend::kSize};
        case Type::FriendInPopup:
            return {cells::FriendListCellFriendAdjusted::kPath, cells::FriendListCellFriendAdjusted::kSize};
        case Type::BlackList: return {cells::FriendBlacklist::kPath, cells::FriendBlacklist::kSize};
    }
    return {cells::FriendListSearchCell::kPath, cells::FriendListSearchCell::kSize};
}

using PlayerRow = layout::friend_::PlayerRow;

/// A picture of the row's that the layout of every row of other players names.
std::string pictureOf(int tag) {
    return partPicture(PlayerRow::kPath, tag);
}
using MessageGuide = layout::friend_::MessageGuide;
constexpr auto kMessageGuide = UserConfig::TutorialFirstAccessType::FriendSendMessage;
constexpr int kMessageGuideSteps = 2;

Vec2 guidePlace(int tag) {
    // Resolved within the visible screen, so the spot follows the device's size.
    return spotRect(MessageGuide::kPath, tag, {{}, Display::_appVisibleSize}).origin;
}

float balloonWidth() {
    // Only the width is used, so no screen area is passed in.
    return spotRect(MessageGuide::kPath, MessageGuide::kBalloon, {}).size.width;
}

}  // namespace

TouchableSprite* FriendListTableCell::addAvatar(Node* holder, const std::string& url, Size size) {
    // Empties the holder first; otherwise a reused row would stack its new picture on the old one.
    holder->removeAllChildren();
    const Vec2 centre = holder->getContentSize().center();
    // A player without a picture gets the default one, which is as touchable as a loaded one.
    if (url.empty()) return place(holder, TouchableSprite::create(pictureOf(PlayerRow::kPicture)), centre);
    ThumbnailSprite* thumbnail = ThumbnailSprite::createWithUrl(url, size);
    // The holder stays empty in this case, and callers must be ready for null.
    if (!thumbnail) return nullptr;
    // The picture is centred on the thumbnail's origin.
    thumbnail->setPosition(centre);
    holder->addChild(thumbnail);
    // The inner sprite is returned, not the thumbnail, because it is the part that takes touches.
    return thumbnail->getSprite();
}

Size FriendListTableCell::sizeOf(cellType type) {
    // Needs no cell, so a row's size can be known before one exists; initWithModel() uses the same
    // table of looks, which keeps both equal.
    return lookOf(type).size;
}

bool FriendListTableCell::initWithModel(FriendListModel* model, const Rect& touch, cellType type) {
    // Set before anything else, as hasPoints() and isFriendRow() take no argument and are asked
    // further down.
    type_ = type;
    const Look look = lookOf(type);
    setContentSize(look.size);
    layout_ = UIGenerator::create(look.path);
    // Every later step searches the layout, so creation stops here without one.
    if (!layout_) return false;
    addChild(layout_);
    avatar_ = findByTag(layout_, kAvatar);
    // Not every look has an introduction, so the optional search comes first; null turns
    // setIntroduction() into a no-op.
    introduction_ = findOptionalTag(layout_, kIntroduction) ? findByTag<BaseLabel>(layout_, kIntroduction) : nullptr;
    // A row has either the single action button, the message and greeting pair, or the release
    // button. Later code tests each pointer instead of asking for the type again.
    if (hasPoints()) {
        actionButton_ = findByTag<KRTButton>(layout_, kAction);
    } else if (isFriendRow()) {
        messageButton_ = findByTag<NinePatchTouchableSprite>(layout_, kMessage);
        greetingButton_ = findByTag<NinePatchTouchableSprite>(layout_, kGreeting);
    } else if (type == Type::BlackList) {
        removeBlackListButton_ = findByTag<NinePatchTouchableSprite>(layout_, kRemoveBlackList);
    }
    // The request buttons keep their taps from the list, whose rows lead elsewhere; the others let it drag.
    for (NinePatchTouchableSprite* button : {messageButton_, greetingButton_, removeBlackListButton_}) {
        if (button) button->setSwallow(false);
    }
    // Has to follow the lookups above, because it reaches only the buttons already found.
    setTouchRect(touch);
    // These handlers never change, so they are set once. The action button's depends on the model
    // and is set in updateActionButton().
    if (removeBlackListButton_) onTap(removeBlackListButton_, [this] { didTapRemoveBlackBtn(); });
    if (messageButton_) onTap(messageButton_, [this] { didTapMessageBtn(); });
    if (greetingButton_) onTap(greetingButton_, [this] { didTapGreetingBtn(); });
    newMark_ = place(this, BaseSprite::create(pictureOf(PlayerRow::kNewMark)), {});
    arrange(PlayerRow::kPath, {{PlayerRow::kNewMark, newMark_}});
    newMark_->setScale(0.7f);
    newMark_->setVisible(false);
    // The last step, as it fills in the pieces gathered above.
    updateWithModel(model);
    return true;
}

void FriendListTableCell::updateWithModel(FriendListModel* model) {
    model_ = model;
    // The old contents stay visible for a null model, though model_ is already null; later
    // handlers that write to it check for that.
    if (!model) return;
    // Rows with points have no introduction to fill, and the other rows have no points.
    if (hasPoints()) {
        setText(layout_, kAvatarPoint, std::to_string(model->getAvatarPoint()));
        setText(layout_, kMiniGamePoint, std::to_string(model->getTotalMinigamePoint()));
        updateActionButton();
    } else {
        setIntroduction(model->getSelfIntroduction());
        if (isFriendRow()) updateGreetingButton(model->getGreeting());
    }
    updateThumbnail();
    setText(layout_, kNickname, model->getNickname());
    // The partner's name is written only on looks that have a partner area.
    if (findOptionalTag(layout_, kPartner)) setText(layout_, kPartnerName, model->getCharaName());
    // Undoes any scaling that an earlier use left on the row.
    setScale(1);
}

void FriendListTableCell::updateActionButton() {
    if (!actionButton_) return;
    // Here the row's type decides, not the model: each row in the list of sent requests offers to
    // cancel.
    if (type_ == Type::RequestSent) {
        const std::string cancel = pictureOf(PlayerRow::kCancel);
        actionButton_->changeSprite(cancel, cancel, "");
        onTap(actionButton_, [this] { withdrawRequest(); });
        actionButton_->setTouchEnable(true);
        return;
    }
    int button = PlayerRow::kSend;
    // The relation given by the model comes first; the sent flag counts only when the type is none
    // of the three. A search result of another type with the flag set gets the sent picture and
    // cannot be tapped; with the flag unset it gets the send picture and can.
    switch (model_->getType()) {
        case ListType::RequestReceived: button = PlayerRow::kReceived; break;
        case ListType::RequestSent: button = PlayerRow::kSent; break;
        case ListType::Friend: button = PlayerRow::kFriend; break;
        default: button = model_->getIsSentRequest() ? PlayerRow::kSent : PlayerRow::kSend; break;
    }
    const std::string image = pictureOf(button);
    actionButton_->changeSprite(image, image, "");
    const bool canAsk = button == PlayerRow::kSend;
    // An empty function replaces the handler of the model shown before, so a reused row cannot ask
    // for a player who may not be asked.
    onTap(actionButton_, canAsk ? std::function<void()>([this] { addFriend(); }) : std::function<void()>());
    actionButton_->setTouchEnable(canAsk);
}

void FriendListTableCell::updateThumbnail() {
    if (!avatar_) return;
    // The picture leads on only in the search, sent and friend lists; on the black list and in
    // popups it is just shown.
    const bool touches = type_ != Type::BlackList && type_ != Type::SearchInPopup && type_ != Type::FriendInPopup;
    const std::string& url = model_->getAvatarThumbnail();
    // The size comes from the layout shared by all rows, not from this row's holder.
    TouchableSprite* picture = addAvatar(avatar_, url, spotRect(PlayerRow::kPath, PlayerRow::kPicture, {}).size);
    if (!picture) return;
    picture->setSwallow(false);
    picture->setTouchEnable(touches);
    // Set on every update, because addAvatar() has just made a new sprite without a callback.
    if (touches) picture->setTouchEndCallback([this](Node*) { didTapIcon(); });
}

std::vector<Touchable*> FriendListTableCell::buttons() const {
    std::vector<Touchable*> all;
    if (actionButton_) all.push_back(actionButton_);
    // The action button goes first, then those of the three that this row still has; removed ones
    // are null and left out.
    for (NinePatchTouchableSprite* button : {messageButton_, greetingButton_, removeBlackListButton_}) {
        if (button) all.push_back(button);
    }
    return all;
}

void FriendListTableCell::setTouchRect(const Rect& touch) {
    // Narrows where the buttons react. It affects only the present buttons, so it is called again
    // when the area changes.
    for (Touchable* button : buttons()) button->setEffectiveRect(touch);
}

void FriendListTableCell::showNew(bool isNew) {
    newMark_->setVisible(isNew);
}

void FriendListTableCell::setIntroduction(const std::string& text) {
    if (!introduction_) return;
    introduction_->setString(text);
    // Shortens the text to two lines and must follow setString(), since it works on the text that
    // is set.
    introduction_->setAbbrForLine(2, "...");
}

void FriendListTableCell::updateGreetingButton(bool greeted) {
    if (!greetingButton_) return;
    // Picture, words and touch are all set in both directions, so a row reused for a friend not
    // yet greeted gets its button back.
    greetingButton_->changeTextureWithFile(pictureOf(greeted ? PlayerRow::kGreeted : PlayerRow::kGreet));
    greetingButton_->setString(greeted ? "本日はあいさつ済み" : "あいさつ");
    greetingButton_->setTouchEnable(!greeted);
}

std::vector<std::string> FriendListTableCell::picturesOnceGreeted() const {
    // The greeted picture is always listed; the button's disabled picture is added only if it has
    // one, giving one or two names.
    std::vector<std::string> pictures{pictureOf(PlayerRow::kGreeted)};
    if (greetingButton_ && !greetingButton_->getDisabledFileName().empty())
        pictures.push_back(greetingButton_->getDisabledFileName());
    return pictures;
}

void FriendListTableCell::updateSentRequest() {
    // The model is marked even if the button is gone, so the next updateWithModel() also shows the
    // request as sent.
    if (model_) model_->setIsSentRequest(true);
    if (!actionButton_) return;
    const std::string sent = pictureOf(PlayerRow::kSent);
    actionButton_->changeSprite(sent, sent, "");
    // The old tap handler remains, but with touch off it does not run.
    actionButton_->setTouchEnable(false);
}

void FriendListTableCell::removeActionButton() {
    // A second call finds null and does nothing, so the width is not reduced twice.
    if (!actionButton_) return;
    const Size size = getContentSize();
    // The button's width is read before it is removed: a row 600 wide with a button of 120 becomes
    // 480, with its height unchanged.
    setContentSize({size.width - actionButton_->getContentSize().width, size.height});
    actionButton_->removeFromParent();
    actionButton_ = nullptr;
}

void FriendListTableCell::removeFriendListCellBtn() {
    // Goes through pointers to the members, so that clearing them reaches the cell itself and not
    // a copy in the loop. Afterwards buttons() and the update methods skip them.
    for (NinePatchTouchableSprite** button : {&messageButton_, &greetingButton_}) {
        if (*button) (*button)->removeFromParent();
        *button = nullptr;
    }
}

// The buttons.

KRTTableView* FriendListTableCell::table() const {
    // The parent is the table's container and its parent the table. A row shown outside a table,
    // as in a popup, gives null.
    Node* parent = getParent();
    return parent ? dynamic_cast<KRTTableView*>(parent->getParent()) : nullptr;
}

FriendApplicationFlow* FriendListTableCell::newFlow() {
    // The cell holds only the latest flow; the guide below relies on it being the one just
    // started.
    flow_ = FriendApplicationFlow::create();
    return flow_;
}

void FriendListTableCell::addFriend() {
    FriendApplicationFlow* flow = newFlow();
    // The cell listens for the outcome, so the delegate is set before the flow starts.
    flow->setDelegate(this);
    flow->startApplictionFlow(model_);
}

void FriendListTableCell::withdrawRequest() {
    FriendApplicationFlow* flow = newFlow();
    // The table and the index at the moment of the tap let the flow take the row out once the
    // request is withdrawn.
    flow->setRemoveTable(table(), getIdx());
    flow->startWithdrawFlow(model_);
}

void FriendListTableCell::didTapMessageBtn() {
    FriendApplicationFlow* flow = newFlow();
    flow->getMessagePopupFromFriendList(model_);
    // Checked after the popup was asked for, so the guide comes up over it. It returns at every
    // tap until it has been finished once.
    if (!UserConfig::getInstance()->getFirstAccess(kMessageGuide)) startMessageGuide();
}

void FriendListTableCell::didTapGreetingBtn() {
    // Loads the pictures that the button will need before the greeting is sent, so the change
    // after it need not wait for them.
    BaseSprite::prefetch(picturesOnceGreeted());
    FriendApplicationFlow* flow = newFlow();
    flow->setDelegate(this);
    flow->genGreetingPopup(model_);
}

void FriendListTableCell::didTapRemoveBlackBtn() {
    FriendApplicationFlow* flow = newFlow();
    // As with withdrawing, the flow needs to know which row to take out after the release.
    flow->setRemoveTable(table(), getIdx());
    flow->startRemoveBlackListFriend(model_);
}

void FriendListTableCell::didTapIcon() {
    // Without a delegate, tapping the picture does nothing.
    if (FriendListTableCellDelegate* delegate = delegate_) delegate->changeLayer(this, model_);
}

void FriendListTableCell::didGreetingFriend() {
    // The button changes at once, and the model is marked so that a later refill draws the same
    // state. The list's own delegate is told last, when both already agree.
    updateGreetingButton(true);
    if (model_) model_->setGreeting(true);
    if (FriendListTableCellDelegate* delegate = delegate_) delegate->didGreetingFriend();
}

// The first-use guide over the message popup.

void FriendListTableCell::startMessageGuide() {
    auto* guide = TutorialBaseLayer::createWithType(kMessageGuide);
    // Without a guide the message popup simply stays usable, and the flow is not told of one.
    if (!guide) return;
    // Kept before it is shown, since goNextStep() finds the guide through this member.
    guide_ = guide;
    guide->setDelegate(this);
    guide->setStepCount(kMessageGuideSteps);
    guide->setCharacterPosition(guidePlace(MessageGuide::kSpeaker));
    guide->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, guidePlace(MessageGuide::kBalloon),
                                      balloonWidth());
    guide->show(Navigator::of(this));
    // Pairs with finishedTutorial(), which calls setTextInputEnable() on the same flow.
    if (flow_) flow_->setIsShowTutorial();
}

void FriendListTableCell::goNextStep(int) {
    // The step number is not needed: the guide supplies the current words, and the balloon keeps
    // its place throughout.
    if (TutorialBaseLayer* guide = guide_)
        guide->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, guidePlace(MessageGuide::kBalloon),
                                          balloonWidth());
}

void FriendListTableCell::finishedTutorial() {
    // Recorded only at the end, so a guide broken off halfway starts again at the next tap on the
    // message button.
    UserConfig::getInstance()->completedFirstAccess(kMessageGuide);
    if (flow_) flow_->setTextInputEnable();
}
