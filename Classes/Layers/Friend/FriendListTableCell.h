#pragma once

#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "engine/ui/TableView.h"

class BaseLabel;
class FriendListTableCell;
class KRTButton;
class NinePatchTouchableSprite;
class ThumbnailSprite;
class Touchable;
class TouchableSprite;
class TutorialBaseLayer;

/// What a screen hears from its rows of players.
class FriendListTableCellDelegate {
public:
    /// The player's picture was tapped: the screen opens the player's status.
    virtual void changeLayer(FriendListTableCell* /*cell*/, FriendListModel* /*model*/) {}
    /// A greeting from a row went through.
    virtual void didGreetingFriend() {}

protected:
    ~FriendListTableCellDelegate() = default;
};

/// The row of one other player, in a look chosen by its kind: a search result with a request button, a sent request
/// with a withdraw button, a friend with message and greeting buttons, a black-listed player with a button that lifts
/// the entry, and two of these without their buttons for the popups. Its buttons start the friend actions.
class FriendListTableCell : public engine::TableViewCell,
                            public FriendApplicationFlowDelegate,
                            public TutorialDelegate {
public:
    enum class cellType {
        Search = 0,
        SearchInPopup = 1,
        RequestSent = 2,
        Friend = 3,
        FriendInPopup = 4,
        BlackList = 5
    };

    static Size sizeOf(cellType type);
    /// The player's picture in the middle of `holder`, or the game's own when she has none.
    static TouchableSprite* addAvatar(engine::Node* holder, const std::string& url, Size size);

    /// `touch` is where the table shows its rows, in world coordinates; the buttons ignore touches outside it, unless
    /// it is empty. Null when the layout cannot be built.
    static FriendListTableCell* create(FriendListModel* model, const Rect& touch, cellType type) {
        return engine::makeWith<FriendListTableCell>(&FriendListTableCell::initWithModel, model, touch, type);
    }

    void updateWithModel(FriendListModel* model);
    FriendListModel* getModel() const { return model_; }
    void setModel(FriendListModel* model) { model_ = model; }
    void setDelegate(FriendListTableCellDelegate* delegate) { delegate_ = delegate; }
    FriendApplicationFlow* getFriendApplicationFlow() const { return flow_; }
    void setFriendApplicationFlow(FriendApplicationFlow* flow) { flow_ = flow; }

    void showNew(bool isNew);
    /// Where the buttons take touches, as for `create`.
    void setTouchRect(const Rect& touch);
    /// Two lines at most, the rest cut off with "...".
    void setIntroduction(const std::string& text);
    void updateGreetingButton(bool greeted);
    /// What a friend's row shows once she is greeted, for decoding while the greeting is on its way.
    std::vector<std::string> picturesOnceGreeted() const;
    /// The request has gone: the button says so and takes no more taps.
    void updateSentRequest();
    /// For a row shown in a popup.
    void removeActionButton();
    void removeFriendListCellBtn();

    void didApplyBecomingFriends() override { updateSentRequest(); }
    void didGreetingFriend() override;
    void finishedTutorial() override;
    void goNextStep(int step) override;

private:
    bool initWithModel(FriendListModel* model, const Rect& touch, cellType type);
    bool hasPoints() const { return type_ <= cellType::RequestSent; }
    bool isFriendRow() const { return type_ == cellType::Friend || type_ == cellType::FriendInPopup; }
    std::vector<Touchable*> buttons() const;
    void updateActionButton();
    void updateThumbnail();
    /// The table that shows the row, and the row's place in it.
    KRTTableView* table() const;
    FriendApplicationFlow* newFlow();

    void addFriend();
    void withdrawRequest();
    void didTapMessageBtn();
    void didTapGreetingBtn();
    void didTapRemoveBlackBtn();
    void didTapIcon();
    void startMessageGuide();

    cellType type_ = cellType::Search;
    RefPtr<FriendListModel> model_;
    WeakPtr<FriendListTableCellDelegate> delegate_;
    RefPtr<FriendApplicationFlow> flow_;
    engine::Node* layout_ = nullptr;
    engine::Node* avatar_ = nullptr;
    engine::Node* newMark_ = nullptr;
    KRTButton* actionButton_ = nullptr;
    NinePatchTouchableSprite* messageButton_ = nullptr;
    NinePatchTouchableSprite* greetingButton_ = nullptr;
    NinePatchTouchableSprite* removeBlackListButton_ = nullptr;
    BaseLabel* introduction_ = nullptr;
    WeakPtr<TutorialBaseLayer> guide_;
};
