#pragma once

#include "Models/Message/MessageModel.h"
#include "UtilClasses/Prelude.h"
#include "engine/ui/TableView.h"

class BaseLabel;
class BaseSprite;
class MessageUnit;
class NinePatchTouchableSprite;
class ThumbnailSprite;
class TouchableSprite;

/// Hears a tap on the balloon of a message that can be answered.
class MessageUnitDelegate {
public:
    virtual void didTapMessageButton(MessageUnit* cell, MessageModel* message) = 0;

protected:
    ~MessageUnitDelegate() = default;
};

/// What the rows ask of the screen that shows them: the status page of a row's writer, and which rows are checked for
/// deletion.
class MessageUnitOwner {
public:
    virtual void changeLayer(MessageModel* message) = 0;
    virtual std::vector<int> getSelectedVector() const { return {}; }
    virtual void configSelectedVector(bool /*selected*/, int /*rowIndex*/) {}

protected:
    ~MessageUnitOwner() = default;
};

/// A row of the player's message history: one message in a speech balloon, with the writer's avatar, name and send
/// time, laid out as a chat (the player's own on the right). It carries a check box at its left, which the screen
/// uncovers in its deletion mode, and marks for new messages, friends, replies and greetings sent to several at once.
class MessageUnit : public engine::TableViewCell {
public:
    /// The width of a row, whose left strip holds the check box.
    static constexpr float kWidth = 705;

    static MessageUnit* createWithMessageModel(MessageModel* message, const Rect& visibleRect, int rowIndex,
                                               MessageUnitOwner* owner);
    bool initWithModel(MessageModel* message, const Rect& visibleRect, int rowIndex, MessageUnitOwner* owner);

    /// The height of a row for `text`, as a label in 22-point bold wrapped at `wrapWidth` lays it out: at least 95 for
    /// the text and 75 around it.
    static float countCellHeight(const std::string& text, float wrapWidth);
    /// The width that the message wraps at, and its row's height is measured by.
    static float measureWidth();
    /// How long ago it was sent, up to a day; after that the date and time.
    static std::string countSentTime(int sentTime);

    /// Refills the row for another message (a row that is reused).
    virtual void updateUnitParts(MessageModel* message, int rowIndex);
    /// Checks the box when the owner has the row among those checked.
    void refreshSelectInfo();
    void showNew(bool isShown);
    void showPartition(bool isShown);

    MessageUnitDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MessageUnitDelegate* delegate) { delegate_ = delegate; }
    MessageModel* getMessageModel() const { return message_; }
    void setMessageModel(MessageModel* message) { message_ = message; }
    bool isSelected() const { return isSelected_; }

protected:
    /// The text label measures with this font, a little larger than the one it shows.
    static constexpr int kMeasureFontSize = 22;
    static constexpr Color4B kNameColor{255, 69, 128, 255};
    static constexpr Color4B kTextColor{95, 49, 3, 255};
    /// The new mark leans a little.
    static constexpr float kNewMarkTurn = -3;

    static bool isMine(const MessageModel& message) {
        return message.getMessageType() == MessageModel::messageType::Mine;
    }
    static bool isAnswerable(const MessageModel& message) {
        return message.getMessageType() == MessageModel::messageType::Answerable;
    }
    static BaseLabel* makeLabel(int size, bool isBold, Color4B color);

    /// What every kind of row keeps, and its height for the text wrapped at `wrapWidth`.
    bool initRow(MessageModel* message, const Rect& visibleRect, int rowIndex, MessageUnitOwner* owner, float wrapWidth,
                 float width);
    void didTapMessageBtn();
    void didTapUserIcon();
    /// Sets the height for `text` and the row's size to `width` by it.
    void measure(const std::string& text, float wrapWidth, float width);
    /// The greeting plate, when the player greeted several friends at once.
    void updateBulkPlate(Node* plate, const MessageModel& message);
    static Node* makeBulkPlate();
    /// The writer's picture in `holder`, centred on its origin; a tap on it opens her status.
    void showAvatar(Node* holder, const MessageModel& message);
    /// The size that the writer's picture is fetched and drawn at.
    static Size pictureSize();

    WeakPtr<MessageUnitDelegate> delegate_;
    MessageUnitOwner* owner_ = nullptr;
    RefPtr<MessageModel> message_;
    Rect visibleRect_;
    int rowIndex_ = -1;
    float height_ = 0;

private:
    void didTapSelectBoxBtn();
    void setSelected(bool isSelected);
    void layOutMine();
    void layOutOthers();

    Node* avatarBackground_ = nullptr;
    Node* avatar_ = nullptr;
    BaseLabel* name_ = nullptr;
    BaseLabel* time_ = nullptr;
    NinePatchTouchableSprite* balloon_ = nullptr;
    BaseSprite* arrow_ = nullptr;
    BaseLabel* text_ = nullptr;
    BaseSprite* replyMark_ = nullptr;
    BaseSprite* newMark_ = nullptr;
    BaseSprite* friendMark_ = nullptr;
    TouchableSprite* checkBox_ = nullptr;
    Node* bulkPlate_ = nullptr;
    BaseSprite* partition_ = nullptr;
    bool isSelected_ = false;
};
