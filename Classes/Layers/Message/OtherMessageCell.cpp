#include "Layers/Message/OtherMessageCell.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Placement.h"
#include "Layers/Friend/FriendApplicationFlow.h"

namespace {

constexpr float kMargin = 75;
constexpr char kOthersBalloon[] = "ninePatchImg/balloon_pink.png";
constexpr char kNewMark[] = "friend/message/new.png";
constexpr char kDustBox[] = "friend/message/dustbox.png";
constexpr char kFriendMark[] = "friend/friend_icon_history.png";
constexpr char kPartition[] = "common/background/common_background_partition.png";
constexpr char kReplyMark[] = "message/message_icon_return.png";
constexpr Rect kOwnCaps{36, 50, 5, 5};
constexpr Rect kOthersCaps{74, 50, 5, 5};
constexpr float kOwnBalloonWidth = 430;
constexpr float kOthersBalloonWidth = 460;

}  // namespace

OtherMessageCell* OtherMessageCell::createWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                                           MessageUnitOwner* owner) {
    return engine::makeWith<OtherMessageCell>(&OtherMessageCell::initWithMessageModel, message, visibleRect, rowIndex,
                                              owner);
}

std::vector<std::string> OtherMessageCell::pictures() {
    return {kNewMark,    kDustBox,       kFriendMark,  kPartition, kReplyMark,
            kOwnBalloon, kOthersBalloon, kBalloonTail, kBulkPlate, kStockAvatar};
}

bool OtherMessageCell::initWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                            MessageUnitOwner* owner) {
    if (!initRow(message, visibleRect, rowIndex, owner, kMeasureWidth, kWidth)) return false;

    avatar_ = place(this, engine::make<Node>(), {});
    newMark_ = place(this, BaseSprite::create(kNewMark), {}, anchor::kTopLeft);
    newMark_->setRotation(-3);
    newMark_->setVisible(false);
    dustBox_ = KRTButton::create(kDustBox, kDustBox, "", 0);
    if (!dustBox_) return false;
    dustBox_->setSwallow(false);
    dustBox_->setEffectiveRect(visibleRect_);
    dustBox_->setTouchEndCallback([this](engine::Node*) { didTapRemoveBtn(); });
    place(this, dustBox_, {}, anchor::kMiddle);
    bulkPlate_ = place(this, makeBulkPlate(), {}, anchor::kTopLeft);
    friendMark_ = place(this, BaseSprite::create(kFriendMark), {}, anchor::kTopLeft);
    friendMark_->setVisible(false);

    name_ = makeLabel(22, true, kNameColor);
    time_ = makeLabel(20, true, kNameColor);
    balloon_ = NinePatchTouchableSprite::createWithFile(kOwnBalloon, 0);
    if (!name_ || !time_ || !balloon_) return false;
    balloon_->setSwallow(false);
    balloon_->setEffectiveRect(visibleRect_);
    balloon_->setTouchEndCallback([this](engine::Node*) { didTapMessageBtn(); });
    addChild(name_);
    addChild(balloon_);
    addChild(time_);
    place(this, BaseSprite::create(kPartition), {kWidth / 2, 0}, anchor::kBottom);
    updateUnitParts(message, rowIndex);
    return true;
}

void OtherMessageCell::updateUnitParts(MessageModel* message, int rowIndex) {
    if (!message) return;
    message_ = message;
    measure(message->getMessage(), kMeasureWidth, kWidth);
    showAvatar(avatar_, *message);
    time_->setString(countSentTime(message->getSentTime()));
    name_->setString(message->getNickname());
    bulkPlate_->setVisible(false);
    const float nameTop = height_ - 10;
    if (isMine(*message)) {
        layOutMine(nameTop - 36);
    } else {
        layOutOthers(nameTop - 29);
    }
    rowIndex_ = rowIndex;
}

void OtherMessageCell::refillBalloon(const char* picture, Rect capInsets, Size size) {
    balloon_->removeAllChildren();
    balloon_->changeTextureWithFile(picture, capInsets.origin.x, capInsets.origin.y, capInsets.size.width,
                                    capInsets.size.height);
    balloon_->setContentSize(size);
    text_ = makeLabel(20, false, kTextColor);
    if (text_) {
        text_->setString(message_->getMessage());
        balloon_->addChild(text_);
    }
    replyMark_ = NinePatchTouchableSprite::createWithFile(kReplyMark, 0);
    if (replyMark_) {
        replyMark_->setSwallow(false);
        replyMark_->setEffectiveRect(visibleRect_);
        replyMark_->setTouchEndCallback([this](engine::Node*) { didTapMessageBtn(); });
        replyMark_->setVisible(false);
        place(balloon_, replyMark_, {}, anchor::kBottom);
    }
}

void OtherMessageCell::layOutMine(float balloonTop) {
    const Size balloon{kOwnBalloonWidth, height_ - kMargin - 5};
    refillBalloon(kOwnBalloon, kOwnCaps, balloon);
    balloon_->setTouchEnable(false);
    pin(balloon_, {500, balloonTop}, anchor::kTopRight);
    if (text_) {
        text_->setDimensions(400, 0);
        pin(text_, {15, balloon.height / 2}, anchor::kLeft);
    }
    // Level with the middle of the avatar beside it.
    place(balloon_, BaseSprite::create(kBalloonTail), {balloon.width - 1, balloon.height - 20}, anchor::kTopLeft);
    avatar_->setPosition(570, height_ - 80);
    pin(name_, {65, height_ - 10}, anchor::kTopLeft);
    pin(time_, {495, height_ - 10}, anchor::kTopRight);
    newMark_->setVisible(false);
    dustBox_->setVisible(true);
    dustBox_->setPosition(30, height_ / 2);
    friendMark_->setVisible(false);
    updateBulkPlate(bulkPlate_, *message_);
    bulkPlate_->setPosition(200, height_ - 5);
}

void OtherMessageCell::layOutOthers(float balloonTop) {
    const Size balloon{kOthersBalloonWidth, height_ - kMargin};
    refillBalloon(kOthersBalloon, kOthersCaps, balloon);
    const bool answerable = isAnswerable(*message_);
    balloon_->setTouchEnable(answerable);
    pin(balloon_, {113, balloonTop}, anchor::kTopLeft);
    if (text_) {
        text_->setDimensions(380, 0);
        pin(text_, {55, balloon.height / 2}, anchor::kLeft);
    }
    if (replyMark_) {
        replyMark_->setVisible(answerable);
        replyMark_->setPosition(balloon.width + 10 - replyMark_->getContentSize().width / 2, -20);
    }
    avatar_->setPosition(73, height_ - 80);
    pin(name_, {150, height_ - 10}, anchor::kTopLeft);
    pin(time_, {570, height_ - 10}, anchor::kTopRight);
    newMark_->setVisible(message_->getIsNew());
    newMark_->setPosition(40, height_);
    dustBox_->setVisible(false);
    friendMark_->setVisible(answerable);
    friendMark_->setPosition(13, height_ - 5);
}

void OtherMessageCell::didTapRemoveBtn() {
    setFriendApplicationFlow(FriendApplicationFlow::create());
    auto* table = getParent() ? dynamic_cast<KRTTableView*>(getParent()->getParent()) : nullptr;
    flow_->setRemoveTable(table, getIdx());
    flow_->startRemoveOtherMessage(message_);
}
