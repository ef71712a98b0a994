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
constexpr float kOwnWrapWidth = 400;
constexpr float kOthersWrapWidth = 380;
/// The reply mark hangs below the balloon, its right edge a little past the balloon's.
constexpr Vec2 kReplyMarkPastCorner{10, -20};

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
    newMark_->setRotation(kNewMarkTurn);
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
    if (isMine(*message)) {
        layOutMine();
    } else {
        layOutOthers();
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

void OtherMessageCell::layOutMine() {
    refillBalloon(kOwnBalloon, kOwnCaps, {kOwnBalloonWidth, height_ - kMargin - 5});
    balloon_->setTouchEnable(false);
    if (text_) text_->setDimensions(kOwnWrapWidth, 0);
    arrange(Mine::kPath, {{Mine::kBalloon, balloon_},
                          {Mine::kText, text_},
                          {Mine::kTail, place(balloon_, BaseSprite::create(kBalloonTail), {})},
                          {Mine::kAvatar, avatar_},
                          {Mine::kName, name_},
                          {Mine::kTime, time_},
                          {Mine::kDustBox, dustBox_},
                          {Mine::kBulkPlate, bulkPlate_}});
    newMark_->setVisible(false);
    dustBox_->setVisible(true);
    friendMark_->setVisible(false);
    updateBulkPlate(bulkPlate_, *message_);
}

void OtherMessageCell::layOutOthers() {
    const Size balloon{kOthersBalloonWidth, height_ - kMargin};
    refillBalloon(kOthersBalloon, kOthersCaps, balloon);
    const bool answerable = isAnswerable(*message_);
    balloon_->setTouchEnable(answerable);
    if (text_) text_->setDimensions(kOthersWrapWidth, 0);
    arrange(Others::kPath, {{Others::kBalloon, balloon_},
                            {Others::kText, text_},
                            {Others::kAvatar, avatar_},
                            {Others::kName, name_},
                            {Others::kTime, time_},
                            {Others::kNewMark, newMark_},
                            {Others::kFriendMark, friendMark_}});
    if (replyMark_) {
        replyMark_->setVisible(answerable);
        const Vec2 corner = Vec2(balloon.width, 0) + kReplyMarkPastCorner;
        replyMark_->setPosition(corner.x - replyMark_->getContentSize().width / 2, corner.y);
    }
    newMark_->setVisible(message_->getIsNew());
    dustBox_->setVisible(false);
    friendMark_->setVisible(answerable);
}

void OtherMessageCell::didTapRemoveBtn() {
    setFriendApplicationFlow(FriendApplicationFlow::create());
    auto* table = getParent() ? dynamic_cast<KRTTableView*>(getParent()->getParent()) : nullptr;
    flow_->setRemoveTable(table, getIdx());
    flow_->startRemoveOtherMessage(message_);
}
