#pragma once

#include "BaseClasses/EasyPopup.h"
#include "Models/Friend/FriendListModel.h"
#include "Models/Message/MessageModel.h"
#include "UtilClasses/Network/RequestError.h"
#include "UtilClasses/Prelude.h"

class KRTTableView;
class Popup;
class TextInput;

/// Hears how an action on another player ended. Each is called once, as the player closes the result (a sent message
/// as soon as it has gone), and never after a refusal or a back.
class FriendApplicationFlowDelegate {
public:
    virtual void didFriendApplicationFlowSendMessage() {}
    virtual void didApplyBecomingFriends() {}
    virtual void didAcceptBecomingFriends() {}
    virtual void didRejectBecomingFriends() {}
    virtual void didCancelBecomingFriends() {}
    virtual void didAddBlackListFriends() {}
    virtual void didGreetingFriend() {}

protected:
    ~FriendApplicationFlowDelegate() = default;
};

/// One action of the player on another player: asking, withdrawing, accepting or refusing friendship, a message, a
/// reply, a greeting, the black list, deleting one's own message. It walks the player through its popups (input,
/// confirmation, result), sends the batch, tells its delegate and takes the rows concerned out of a table.
///
/// A new flow serves each tap. Whoever starts it keeps it (a `RefPtr`) for as long as it may want the result; the
/// flow also keeps itself alive while its batch is out. It reads the other player's record, which it does not own.
class FriendApplicationFlow : public Ref, public PopupDelegate {
public:
    /// The message that a request carries unless the player writes another.
    static constexpr const char* kDefaultRequestMessage = "お仲間になってください！よろしくお願いします♪";
    static constexpr const char* kDefaultMessage = "こんにちは！アバター可愛いね★";

    static FriendApplicationFlow* create() { return engine::make<FriendApplicationFlow>(); }
    bool init() { return true; }
    ~FriendApplicationFlow() override;

    FriendApplicationFlowDelegate* getDelegate() const { return delegate_; }
    /// Not owned.
    void setDelegate(FriendApplicationFlowDelegate* delegate) { delegate_ = delegate; }

    /// After success, the result's OK hands these rows to the table's `KRTTableViewDelegate`, which drops them.
    void setRemoveTable(KRTTableView* table, int row) { setRemovesTable(table, {row}); }
    void setRemovesTable(KRTTableView* table, std::vector<int> rows);

    // Friend requests.

    void startApplictionFlow(FriendListModel* target);
    void startWithdrawFlow(FriendListModel* target);
    void startReceivedRequestAgreeFlow(FriendListModel* target);
    void startReceivedRequestRefuseFlow(FriendListModel* target);
    /// The players' friend codes, in the order of the rows given to `setRemovesTable`.
    void startReceivedRequestAgreeAllFlow(std::vector<std::string> codes);

    // The black list.

    /// Asks first; the done page tells the delegate.
    void startAddBlackListFlow(FriendListModel* target);
    void startRemoveBlackListFriend(FriendListModel* target);

    // Messages and greetings.

    void getMessagePopupFromFriendList(FriendListModel* target);
    /// A reply to `message`. `refreshesAllLists` refreshes the whole history after sending (the history screen);
    /// otherwise the two lists of the exchange with that player (the screen of one player).
    void genMessagePopup(MessageModel* message, bool refreshesAllLists);
    void genGreetingPopup(FriendListModel* target);
    /// Greets every one of `friends` at once; the caller leaves out those already greeted today.
    void genGreetingAllFriendPopup(RefList<FriendListModel> friends);
    /// Deletes one of the player's own messages, after asking.
    void startRemoveOtherMessage(MessageModel* message);

    /// While the first-use guide covers the message popup, its field takes no typing; the guide's end calls
    /// `setTextInputEnable`.
    void setIsShowTutorial() { isShowTutorial_ = true; }
    void setTextInputEnable();

    Popup* getApplyPopup() const { return applyPopup_; }
    void setApplyPopup(Popup* popup);
    TextInput* getTextInput() const { return textInput_; }
    void setTextInput(TextInput* input);

    /// Whether `text` breaks the rule for messages (`friend_message`); if so, the popup that says why is open.
    bool isErrInputText(const std::string& text);

    void popupWillRemove(Popup* popup) override;
    void popupRemoved(Popup* popup) override;
    void popupShown(Popup* popup) override;

private:
    /// What the popups that hold a text field, or hear from one, are told apart by.
    enum PopupTag { kApplyTag = 0, kMessageTag = 1, kReplyTag = 2, kInputErrorTag = 104 };
    /// The server's refusals that the player is told apart.
    enum Refusal {
        kNotAllowed = 422,
        kOtherIsFull = 425,
        kOwnLimit = 493,
        kOwnLimitForAll = 494,
        kOwnLimitForOne = 495,
    };

    // Sending.

    /// Posts `batch` with the loading overlay and calls `done` once its answers are stored. `refusal` sees a failure
    /// first and says whether it has dealt with it; otherwise the player may retry or cancel.
    void post(VariantList batch, std::function<void()> done, std::function<bool(RequestError*)> refusal = {});
    /// The notice of a refusal that the server gave a reason for.
    static void showFailureNotice(const std::string& title, const std::string& message);
    void removeRows();
    template <auto Callback>
    void tellDelegate() {
        if (FriendApplicationFlowDelegate* delegate = delegate_) (delegate->*Callback)();
    }
    std::string targetCode() const;
    std::string targetName() const;

    // Shared popup parts.

    void addTextFieldParts(Popup* popup, const std::string& defaultText);
    void removeTextField();
    static void addTextInputBackground(Popup* popup, Size size, Vec2 position);
    void addMessageText(EasyPopup* popup, int y);
    /// The other player's row in the look of the search list, without its button.
    void replaceWithListCell(Popup* popup, int y);
    /// The other player's row in the look of the friend list, without its buttons, placed for the popup at hand.
    void replaceWithFriendListCell(Popup* popup, bool upper, bool lower);
    void replaceWithListCellFromBlackList(Popup* popup, int y);
    /// The gold that the last message or greeting earned.
    void addUI_MoneyIncreased(Popup* popup, Vec2 position);
    void popupNewbie();
    /// A popup of the usual height about the other player, whose row it shows.
    EasyPopup* createRowPopup(const std::string& title);
    /// Asks about the other player with a back and `action`'s button; the popup closes and then `action` runs.
    void askAboutTarget(const std::string& title, PopupButton action, void (FriendApplicationFlow::*step)());
    /// Tells of success; its OK closes it and then runs `step`.
    void showResult(EasyPopup* popup, void (FriendApplicationFlow::*step)());
    /// The input popup of a message or a reply, with its field laid out.
    EasyPopup* createMessageInput(const std::string& title, int tag, void (*heading)(EasyPopup*, int));

    // Friend requests (FriendApplicationFlow.cpp).

    void configApplyPopup();
    void sendFriendshipApplication();
    void configConfirmPopup();
    void confirmFriendRequest();
    bool didFriendshipFail(RequestError* error);
    void confirmFriendshipApplication();
    void didConfirmFriendship();
    void configWithdrawPopup();
    void withdrawFriendRequest();
    void withdrawApplication();
    void didWithdraw();

    // Received requests and the black list (FriendApplicationFlowReceived.cpp).

    void configReqeustReceivedAgree();
    void requestReceivedAgreeApplication();
    void popupBecameFriend();
    void didBecomeFriend();
    void configReqeustReceivedRefuse();
    void requestReceivedRefuseApplication();
    void popupRefusedFriendRequest();
    void didRefuse();
    void configReqeustReceivedAgreeAll();
    /// How many more friends the player may have, by the last friend list.
    static int freeFriendPlaces();
    void requestReceivedAgreeAllApplication();
    void popupAllBecameFriends();
    void didAddBlackList();
    void genRemoveBlackListPopup();
    void removeFromBlackList();
    void genRemoveBlackListConfirmPopup();

    // Messages and greetings (FriendApplicationFlowMessages.cpp).

    static void convertMsgModel2FriendListModel(MessageModel* message, FriendListModel* target);
    void sendMessage(bool refreshesAllLists, bool isReply);
    void configFriendSendMessageConfirmPopup();
    void configSendMessageConfirmPopup();
    void didTapSendMessage();
    void didSendMessage();
    void configSentPopup(bool isFromFriendList);
    void greetFriend();
    static bool greetingFailed(RequestError* error);
    void greetAllFriends();
    void genGreetedPopup(bool isAll);
    void genRemoveOtherMessagePopup();
    void didDeleteMessage();

    WeakPtr<FriendApplicationFlowDelegate> delegate_;
    RefPtr<FriendListModel> target_;
    RefPtr<MessageModel> currentMessage_;
    RefList<FriendListModel> greetAllList_;
    std::vector<std::string> acceptAllCodes_;
    std::string messageText_;
    WeakPtr<KRTTableView> removeTable_;
    std::vector<int> removeRows_;
    RefPtr<TextInput> textInput_;
    /// The popup whose field is open, or that the current step closes.
    WeakPtr<Popup> applyPopup_;
    WeakPtr<Popup> confirmPopup_;
    WeakPtr<Popup> blackListPopup_;
    /// Holds the flow while its batch is out, so that the result is shown even if its starter has gone.
    RefPtr<FriendApplicationFlow> busy_;
    int goldSnapshot_ = 0;
    bool isShowTutorial_ = false;
    bool isFromFriendList_ = false;
    bool isReply_ = false;
    bool refreshesAllLists_ = false;
    bool isGreetAll_ = false;
};
