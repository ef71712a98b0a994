#pragma once

#include "Layers/Message/MessageUnit.h"

class FriendApplicationFlow;
class KRTButton;

/// A row of the messages with one other player: the player's own on the right, with a dust box that deletes them, the
/// other's on the left in a pink balloon, which opens the reply when it can be answered. Its layouts place its parts
/// and name their pictures.
class OtherMessageCell final : public MessageUnit {
public:
    static constexpr float kWidth = 640;
    /// The text is measured wrapped at this width, which its layout gives.
    static float measureWidth();

    static OtherMessageCell* createWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                                    MessageUnitOwner* owner);
    bool initWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex, MessageUnitOwner* owner);

    void updateUnitParts(MessageModel* message, int rowIndex) override;

    FriendApplicationFlow* getFriendApplicationFlow() const { return flow_; }
    void setFriendApplicationFlow(FriendApplicationFlow* flow) { flow_ = flow; }

private:
    void layOutMine();
    void layOutOthers();
    /// The balloon's new text and reply mark; a reused balloon first drops what it held.
    void refillBalloon(const std::string& picture);
    void didTapRemoveBtn();

    Node* avatar_ = nullptr;
    BaseLabel* name_ = nullptr;
    BaseLabel* time_ = nullptr;
    NinePatchTouchableSprite* balloon_ = nullptr;
    BaseLabel* text_ = nullptr;
    NinePatchTouchableSprite* replyMark_ = nullptr;
    BaseSprite* newMark_ = nullptr;
    KRTButton* dustBox_ = nullptr;
    Node* bulkPlate_ = nullptr;
    BaseSprite* friendMark_ = nullptr;
    RefPtr<FriendApplicationFlow> flow_;
};
