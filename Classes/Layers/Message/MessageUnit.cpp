/*
 * Builds and refills one chat row of the player's history. initWithModel makes the parts once and
 * hands over to updateUnitParts, which also serves reused rows: it measures the text, arranges the
 * shared marks, fills in avatar, name, time and text, then picks the layout for the player's own
 * or another's message. Both looks share the same nodes, so each has to set whatever the other may
 * have left behind. Taps pass outward, from avatar and check box to the owner and from the balloon
 * to the delegate. The protected helpers also serve OtherMessageCell, which builds its own parts.
 */
#include "Layers/Message/MessageUnit.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/ThumbnailSprite.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/Avatar/OwnBust.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "engine/scene/NinePatch.h"
#include "layouts/message/rows.h"

namespace {

using DateFormat = CommonUtility::DateFormat;
using Row = layout::message::UnitRow;
using Mine = layout::message::UnitMine;
using Others = layout::message::UnitOthers;

constexpr float kLeastTextHeight = 95;
constexpr float kAroundText = 75;

// The tag by which updateBulkPlate finds the label again, since rows keep the plate only as a
// plain Node.
constexpr int kBulkLabel = 1;

}  // namespace

MessageUnit* MessageUnit::createWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                                 MessageUnitOwner* owner) {
    return engine::makeWith<MessageUnit>(&MessageUnit::initWithModel, message, visibleRect, rowIndex, owner);
}

float MessageUnit::measureWidth() {
    return spotRect(Row::kPath, Row::kText, {}).size.width;
}

// A text laid out 60 high gives 95 + 75 = 170, one 140 high gives 140 + 75 = 215. Whoever sizes
// the table's rows must pass the same wrap width as the row does, or the two heights disagree.
float MessageUnit::countCellHeight(const std::string& text, float wrapWidth) {
    // Measured as a label would lay the text out, without making one: a long history measures every row as it opens.
    const Size laidOut =
        engine::Label::measure(FontUtils::getConfig(kMeasureFontSize, FontUtils::FontType::Bold), text, wrapWidth);
    return std::max(laidOut.height, kLeastTextHeight) + kAroundText;
}

// Limits belong to the coarser unit: 59 seconds ago is still told in seconds, 60 in minutes, 3600
// in hours and 86400 as a date. The relative forms pass the current time first and the send time
// last; the date form passes the send time first.
std::string MessageUnit::countSentTime(int sentTime) {
    const int now = serverTime();
    const int ago = now - sentTime;
    if (ago < 60) return CommonUtility::getDateFromTimestamp(now, DateFormat::SecondsAgo, sentTime);
    if (ago < 3600) return CommonUtility::getDateFromTimestamp(now, DateFormat::MinutesAgo, sentTime);
    if (ago < 86400) return CommonUtility::getDateFromTimestamp(now, DateFormat::HoursAgo, sentTime);
    return CommonUtility::getDateFromTimestamp(sentTime, DateFormat::YearMonthDayTime);
}

bool MessageUnit::initRow(MessageModel* message, const Rect& visibleRect, int rowIndex, MessageUnitOwner* owner,
                          float wrapWidth, float width) {
    // The null check has to come before measure, which reads the message's text. The owner is kept
    // as a bare pointer, so it must outlive the row.
    if (!TableViewCell::init() || !message) return false;
    owner_ = owner;
    message_ = message;
    rowIndex_ = rowIndex;
    visibleRect_ = visibleRect;
    measure(message->getMessage(), wrapWidth, width);
    return true;
}

// The height here has no gap between rows; MessageRowHeights adds that on top, so with a gap of 10
// a row of 170 counts as 180 there.
void MessageUnit::measure(const std::string& text, float wrapWidth, float width) {
    height_ = countCellHeight(text, wrapWidth);
    setContentSize({width, height_});
}

BaseLabel* MessageUnit::makeLabel(int size, bool isBold, Color4B color) {
    const auto type = isBold ? FontUtils::FontType::Bold : FontUtils::FontType::Regular;
    BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, type), "");
    if (label) label->setTextColor(color);
    return label;
}

engine::Node* MessageUnit::makeBulkPlate() {
    auto* plate = engine::NinePatch::create(partPicture(Row::kPath, Row::kBulkPlate));
    // An empty node stands in for a missing picture, so callers can place, show and hide the plate
    // without checking it.
    if (!plate) return engine::make<Node>();
    // As large as the history's rows have it; the rows with one player show the same plate.
    plate->setContentSize(spotRect(Row::kPath, Row::kBulkPlate, {}).size);
    if (BaseLabel* label = makeLabel(21, false, {255, 255, 255, 255})) {
        label->setTag(kBulkLabel);
        place(plate, label, plate->getContentSize().center());
    }
    plate->setVisible(false);
    return plate;
}

void MessageUnit::updateBulkPlate(engine::Node* plate, const MessageModel& message) {
    // A greeting with a count of 3 shows the plate with 3 on it; a count of 0, or a message that
    // is no greeting, hides it and leaves the label's old text alone.
    const bool isShown = message.getIsGreeting() && message.getSummaryCount() > 0;
    plate->setVisible(isShown);
    if (auto* label = dynamic_cast<BaseLabel*>(plate->getChildByTag(kBulkLabel)); label && isShown)
        label->setString(engine::format("%d件一括", message.getSummaryCount()));
}

Size MessageUnit::pictureSize() {
    return spotRect(Row::kPath, Row::kPicture, {}).size;
}

void MessageUnit::showAvatar(engine::Node* holder, const MessageModel& message) {
    // Drops the previous writer's picture first, or a reused row would stack the new one over it.
    holder->removeAllChildren();
    const auto tapped = [this](engine::Node*) { didTapUserIcon(); };
    const std::string& url = message.getAvatarThumbnail();
    // A player without a picture of her own shows the stock one; the player herself is drawn over it as she is
    // dressed, and the stock picture still takes the taps.
    if (url.empty()) {
        auto* stock = TouchableSprite::create(partPicture(Row::kPath, Row::kPicture));
        stock->setSwallow(false);
        stock->setEffectiveRect(visibleRect_);
        stock->setTouchEndCallback(tapped);
        place(holder, stock, {});
        if (engine::Node* bust = isMine(message) ? OwnBust::createRounded(pictureSize()) : nullptr)
            place(stock, bust, stock->getContentSize().center(), anchor::kBottomLeft);
        return;
    }
    ThumbnailSprite* avatar = ThumbnailSprite::createWithUrl(url, pictureSize(), true);
    // Without a thumbnail the holder simply stays empty, and the rest of the row is still filled.
    if (!avatar) return;
    avatar->setSwallow(false);
    avatar->getSprite()->setEffectiveRect(visibleRect_);
    avatar->setTouchEndCallback(tapped);
    place(holder, avatar, {}, anchor::kBottomLeft);
}

// The labels may fail to be made and are checked wherever they are used, but the row is given up
// without its balloon, which holds the text and is used unchecked from then on.
bool MessageUnit::initWithModel(MessageModel* message, const Rect& visibleRect, int rowIndex, MessageUnitOwner* owner) {
    if (!initRow(message, visibleRect, rowIndex, owner, measureWidth(), kWidth)) return false;

    // Its picture, and where its frame stretches, come with its place in either look.
    auto* background = engine::NinePatch::create(partPicture(Mine::kPath, Mine::kAvatar));
    avatarBackground_ = place(this, background ? background : engine::make<Node>(), {}, anchor::kMiddle);
    // Its layouts give it the same size in either look; the writer's picture stands in its middle.
    avatarBackground_->setContentSize(spotRect(Mine::kPath, Mine::kAvatar, {}).size);
    avatar_ = place(avatarBackground_, engine::make<Node>(), avatarBackground_->getContentSize().center());
    name_ = makeLabel(22, true, kNameColor);
    time_ = makeLabel(20, true, kNameColor);
    if (name_) addChild(name_);
    if (time_) addChild(time_);
    balloon_ = NinePatchTouchableSprite::createWithFile(partPicture(Mine::kPath, Mine::kBalloon), 0);
    if (!balloon_) return false;
    balloon_->setSwallow(false);
    balloon_->setEffectiveRect(visibleRect_);
    // Set once for the life of the row; the handler reads message_ when the tap comes, so a
    // refilled row answers for its current message.
    balloon_->setTouchEndCallback([this](engine::Node*) { didTapMessageBtn(); });
    addChild(balloon_);
    arrow_ = BaseSprite::create(partPicture(Mine::kPath, Mine::kTail));
    addChild(arrow_);
    text_ = makeLabel(20, true, kTextColor);
    if (text_) balloon_->addChild(text_);
    replyMark_ = place(this, BaseSprite::create(partPicture(Row::kPath, Row::kReplyMark)), {});
    newMark_ = place(this, BaseSprite::create(partPicture(Row::kPath, Row::kNewMark)), {});
    newMark_->setRotation(kNewMarkTurn);
    newMark_->setVisible(false);
    friendMark_ = place(this, BaseSprite::create(partPicture(Row::kPath, Row::kFriendMark)), {});
    friendMark_->setVisible(false);
    checkBox_ = TouchableSprite::create(partPicture(Row::kPath, Row::kCheckBox));
    checkBox_->setSwallow(false);
    checkBox_->setEffectiveRect(visibleRect_);
    checkBox_->setTouchEndCallback([this](engine::Node*) { didTapSelectBoxBtn(); });
    place(this, checkBox_, {});
    bulkPlate_ = place(this, makeBulkPlate(), {});
    partition_ = place(this, BaseSprite::create(partPicture(Row::kPath, Row::kPartition)), {});
    // Must come last, because it uses the check box, marks, plate and partition made above without
    // checking them.
    updateUnitParts(message, rowIndex);
    return true;
}

// A null message leaves the row as it was. The check, the new mark and the partition's visibility
// are not reset here: they keep their state until refreshSelectInfo, showNew and showPartition set
// them.
void MessageUnit::updateUnitParts(MessageModel* message, int rowIndex) {
    if (!message) return;
    message_ = message;
    measure(message->getMessage(), measureWidth(), kWidth);
    // The marks follow the height too, so that a reused row keeps them at its top.
    arrange(Row::kPath, {{Row::kCheckBox, checkBox_},
                         {Row::kNewMark, newMark_},
                         {Row::kFriendMark, friendMark_},
                         {Row::kBulkPlate, bulkPlate_},
                         {Row::kReplyMark, replyMark_},
                         {Row::kPartition, partition_}});

    showAvatar(avatar_, *message);
    if (time_) time_->setString(countSentTime(message->getSentTime()));
    if (name_) name_->setString(message->getNickname());
    if (text_) text_->setString(message->getMessage());
    // Only layOutMine can show the plate again, so a row reused for another's message does not
    // keep an earlier greeting's plate.
    bulkPlate_->setVisible(false);
    if (isMine(*message)) {
        layOutMine();
    } else {
        layOutOthers();
    }
    // The text is a child of the balloon, so it is arranged after the chosen look has arranged the
    // balloon itself.
    if (text_) arrange(Row::kPath, {{Row::kText, text_}});
    rowIndex_ = rowIndex;
}

// The player's own messages cannot be answered, so the balloon takes no taps. The tail's flip and
// the two marks are reset because layOutOthers may have changed them on this same row.
void MessageUnit::layOutMine() {
    arrange(Mine::kPath, {{Mine::kAvatar, avatarBackground_},
                          {Mine::kName, name_},
                          {Mine::kTime, time_},
                          {Mine::kBalloon, balloon_},
                          {Mine::kTail, arrow_}});
    balloon_->setTouchEnable(false);
    arrow_->setFlippedX(false);
    replyMark_->setVisible(false);
    friendMark_->setVisible(false);
    updateBulkPlate(bulkPlate_, *message_);
}

void MessageUnit::layOutOthers() {
    arrange(Others::kPath, {{Others::kAvatar, avatarBackground_},
                            {Others::kName, name_},
                            {Others::kTime, time_},
                            {Others::kBalloon, balloon_},
                            {Others::kTail, arrow_}});
    // One flag decides all three: a message of another type than Answerable still gets this look,
    // but with a dead balloon and neither the reply nor the friend mark.
    const bool answerable = isAnswerable(*message_);
    balloon_->setTouchEnable(answerable);
    arrow_->setFlippedX(true);
    replyMark_->setVisible(answerable);
    friendMark_->setVisible(answerable);
}

// Looks for rowIndex_ among the owner's checked rows, so a reused row needs updateUnitParts first
// to have its new index. Without an owner the box is unchecked. The owner is not told, as the
// state comes from it.
void MessageUnit::refreshSelectInfo() {
    const std::vector<int> selected = owner_ ? owner_->getSelectedVector() : std::vector<int>{};
    setSelected(std::ranges::count(selected, rowIndex_) > 0);
}

void MessageUnit::setSelected(bool isSelected) {
    isSelected_ = isSelected;
    const std::string picture = partPicture(Row::kPath, isSelected ? Row::kChecked : Row::kCheckBox);
    checkBox_->changeSprite(picture, picture);
}

void MessageUnit::showNew(bool isShown) {
    newMark_->setVisible(isShown);
}

void MessageUnit::showPartition(bool isShown) {
    partition_->setVisible(isShown);
}

void MessageUnit::didTapSelectBoxBtn() {
    // The box changes first, so the owner hears the new state: a tap on unchecked row 4 reports
    // true and 4.
    setSelected(!isSelected_);
    if (owner_) owner_->configSelectedVector(isSelected_, rowIndex_);
}

void MessageUnit::didTapMessageBtn() {
    // With no delegate the tap does nothing.
    if (MessageUnitDelegate* delegate = delegate_.get()) delegate->didTapMessageButton(this, message_);
}

void MessageUnit::didTapUserIcon() {
    if (owner_) owner_->changeLayer(message_);
}
