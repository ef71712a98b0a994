/*
 * Builds and refills one row of the exchange with another player. It takes the measuring, avatar,
 * time and greeting plate from MessageUnit but makes its own parts and arranges them by its own
 * layouts. Each refill goes through updateUnitParts, which sets the fixed parts and then one of
 * two looks; either look first has refillBalloon empty the balloon and make its contents anew. The
 * dust box starts a removal flow, while the balloon and its reply mark both lead to the delegate.
 */
#include "Layers/Message/OtherMessageCell.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Placement.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "layouts/message/rows.h"

namespace {

using Mine = layout::message::OtherRowMine;
using Others = layout::message::OtherRowOthers;
/// The layout of the message board's rows, whose partition these rows show too.
using Row = layout::message::UnitRow;

}  // namespace

OtherMessageCell* OtherMessageCell::createWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                                           MessageUnitOwner* owner) {
    return engine::makeWith<OtherMessageCell>(&OtherMessageCell::initWithMessageModel, message, visibleRect, rowIndex,
                                              owner);
}

bool OtherMessageCell::initWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                            MessageUnitOwner* owner) {
    // Runs initRow and not initWithModel, so the base's private check box, new mark and partition
    // are never made here. refreshSelectInfo, showNew and showPartition work on those and are
    // meant for rows built by initWithModel.
    if (!initRow(message, visibleRect, rowIndex, owner, measureWidth(), kWidth)) return false;

    avatar_ = place(this, engine::make<Node>(), {});
    newMark_ = place(this, BaseSprite::create(partPicture(Others::kPath, Others::kNewMark)), {}, anchor::kTopLeft);
    newMark_->setRotation(kNewMarkTurn);
    newMark_->setVisible(false);
    const std::string dustBox = partPicture(Mine::kPath, Mine::kDustBox);
    dustBox_ = KRTButton::create(dustBox, dustBox, "", 0);
    if (!dustBox_) return false;
    dustBox_->setSwallow(false);
    dustBox_->setEffectiveRect(visibleRect_);
    dustBox_->setTouchEndCallback([this](engine::Node*) { didTapRemoveBtn(); });
    place(this, dustBox_, {}, anchor::kMiddle);
    bulkPlate_ = place(this, makeBulkPlate(), {}, anchor::kTopLeft);
    friendMark_ =
        place(this, BaseSprite::create(partPicture(Others::kPath, Others::kFriendMark)), {}, anchor::kTopLeft);
    friendMark_->setVisible(false);

    name_ = makeLabel(22, true, kNameColor);
    time_ = makeLabel(20, true, kNameColor);
    balloon_ = NinePatchTouchableSprite::createWithFile(partPicture(Mine::kPath, Mine::kBalloon), 0);
    // All three are required here, so updateUnitParts and the layouts can use them unchecked.
    if (!name_ || !time_ || !balloon_) return false;
    balloon_->setSwallow(false);
    balloon_->setEffectiveRect(visibleRect_);
    balloon_->setTouchEndCallback([this](engine::Node*) { didTapMessageBtn(); });
    addChild(name_);
    addChild(balloon_);
    addChild(time_);
    // Stands at the middle of the bottom edge, x = 640 / 2 = 320 and y = 0, which does not move
    // with the row's height, so refills need not arrange it again.
    place(this, BaseSprite::create(partPicture(Row::kPath, Row::kPartition)), {kWidth / 2, 0}, anchor::kBottom);
    updateUnitParts(message, rowIndex);
    return true;
}

void OtherMessageCell::updateUnitParts(MessageModel* message, int rowIndex) {
    if (!message) return;
    // Stored before the layouts run, since they and refillBalloon read message_ and take no
    // argument for it.
    message_ = message;
    measure(message->getMessage(), measureWidth(), kWidth);
    showAvatar(avatar_, *message);
    time_->setString(countSentTime(message->getSentTime()));
    name_->setString(message->getNickname());
    // layOutOthers does not touch the plate, so it is hidden here for both looks and layOutMine
    // shows it again when it applies.
    bulkPlate_->setVisible(false);
    if (isMine(*message)) {
        layOutMine();
    } else {
        layOutOthers();
    }
    rowIndex_ = rowIndex;
}

// Emptying the balloon also removes the tail that layOutMine put there. text_ and replyMark_
// pointed at removed children and are both replaced here, so this has to run before a layout
// arranges them.
void OtherMessageCell::refillBalloon(const std::string& picture) {
    balloon_->removeAllChildren();
    // The layouts give the balloon its size and where its picture stretches.
    balloon_->changeTextureWithFile(picture);
    text_ = makeLabel(20, false, kTextColor);
    if (text_) {
        text_->setString(message_->getMessage());
        balloon_->addChild(text_);
    }
    replyMark_ = NinePatchTouchableSprite::createWithFile(partPicture(Others::kPath, Others::kReplyMark), 0);
    if (replyMark_) {
        replyMark_->setSwallow(false);
        replyMark_->setEffectiveRect(visibleRect_);
        replyMark_->setTouchEndCallback([this](engine::Node*) { didTapMessageBtn(); });
        // Hidden in either look until layOutOthers finds that the message can be answered.
        replyMark_->setVisible(false);
        place(balloon_, replyMark_, {}, anchor::kBottom);
    }
}

void OtherMessageCell::layOutMine() {
    refillBalloon(partPicture(Mine::kPath, Mine::kBalloon));
    balloon_->setTouchEnable(false);
    // The tail is made within the list because refillBalloon has just removed the last one;
    // layOutOthers adds none.
    arrange(Mine::kPath, {{Mine::kBalloon, balloon_},
                          {Mine::kText, text_},
                          {Mine::kTail, place(balloon_, BaseSprite::create(partPicture(Mine::kPath, Mine::kTail)), {})},
                          {Mine::kAvatar, avatar_},
                          {Mine::kName, name_},
                          {Mine::kTime, time_},
                          {Mine::kDustBox, dustBox_},
                          {Mine::kBulkPlate, bulkPlate_}});
    // This layout has no place for the new and friend marks, so a row reused from the other look
    // must hide them.
    newMark_->setVisible(false);
    dustBox_->setVisible(true);
    friendMark_->setVisible(false);
    updateBulkPlate(bulkPlate_, *message_);
}

void OtherMessageCell::layOutOthers() {
    refillBalloon(partPicture(Others::kPath, Others::kBalloon));
    const bool answerable = isAnswerable(*message_);
    balloon_->setTouchEnable(answerable);
    arrange(Others::kPath, {{Others::kBalloon, balloon_},
                            {Others::kText, text_},
                            {Others::kAvatar, avatar_},
                            {Others::kName, name_},
                            {Others::kTime, time_},
                            {Others::kNewMark, newMark_},
                            {Others::kFriendMark, friendMark_},
                            {Others::kReplyMark, replyMark_}});
    // The mark can be null, as refillBalloon goes on without it; the balloon itself then still
    // opens the reply.
    if (replyMark_) replyMark_->setVisible(answerable);
    newMark_->setVisible(message_->getIsNew());
    dustBox_->setVisible(false);
    friendMark_->setVisible(answerable);
}

void OtherMessageCell::didTapRemoveBtn() {
    // The row holds the flow in flow_ after this handler returns; another tap replaces it with a
    // new one.
    setFriendApplicationFlow(FriendApplicationFlow::create());
    // The table is looked for two levels up, the row's parent being a container within it. The
    // result is null when the row has no parent or the node above is no KRTTableView.
    auto* table = getParent() ? dynamic_cast<KRTTableView*>(getParent()->getParent()) : nullptr;
    flow_->setRemoveTable(table, getIdx());
    flow_->startRemoveOtherMessage(message_);
}

// LayerOthersMessageHistory gives this same width to its MessageRowHeights, which keeps its
// heights in step with the ones the rows measure for themselves.
float OtherMessageCell::measureWidth() {
    using Measure = layout::message::OtherRowMeasure;
    return spotRect(Measure::kPath, Measure::kText, {}).size.width;
}
