#pragma once

#include "BaseClasses/EasyPopup.h"
#include "Layers/Friend/FriendApplicationFlowDelegate.h"
#include "Layers/Friend/FriendBlackList.h"
#include "Layers/Friend/FriendMessageComposer.h"
#include "Layers/Friend/FriendPopupParts.h"
#include "Layers/Friend/FriendReceivedRequests.h"
#include "Models/Friend/FriendListModel.h"
#include "Models/Message/MessageModel.h"
#include "UtilClasses/Network/RequestError.h"
#include "UtilClasses/Prelude.h"

class KRTTableView;
class Popup;
class TextInput;

/// One action of the player on another player: asking, withdrawing, accepting or refusing friendship, a message, a
/// reply, a greeting, the black list, deleting one's own message. It walks the player through its popups (input,
/// confirmation, result), each built from its layout (`content/friend/flow.layouts`), sends the batch, tells its
/// delegate and takes the rows concerned out of a table.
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

    FriendApplicationFlowDelegate* getDelegate() const { return delegate_; }
    /// Not owned.
    void setDelegate(FriendApplicationFlowDelegate* delegate) { delegate_ = delegate; }

    /// After success, the result's OK hands these rows to the table's `KRTTableViewDelegate`, which drops them.
    void setRemoveTable(KRTTableView* table, int row) { setRemovesTable(table, {row}); }
    void setRemovesTable(KRTTableView* table, std::vector<int> rows);

    // Friend requests.

    void startApplictionFlow(FriendListModel* target) {
        target_ = target;
        configApplyPopup();
    }
    void startWithdrawFlow(FriendListModel* target) {
        target_ = target;
        configWithdrawPopup();
    }
    void startReceivedRequestAgreeFlow(FriendListModel* target) {
        target_ = target;
        configReqeustReceivedAgree();
    }
    void startReceivedRequestRefuseFlow(FriendListModel* target) {
        target_ = target;
        configReqeustReceivedRefuse();
    }
    /// The players' friend codes, in the order of the rows given to `setRemovesTable`.
    void startReceivedRequestAgreeAllFlow(std::vector<std::string> codes) {
        received_.setAcceptAllCodes(std::move(codes));
        configReqeustReceivedAgreeAll();
    }

    // The black list.

    /// Asks first; the done page tells the delegate.
    void startAddBlackListFlow(FriendListModel* target) {
        target_ = target;
        blackList_.askToAdd();
    }
    void startRemoveBlackListFriend(FriendListModel* target) {
        target_ = target;
        genRemoveBlackListPopup();
    }

    // Messages and greetings.

    void getMessagePopupFromFriendList(FriendListModel* target) {
        target_ = target;
        messages_.openMessage();
    }
    /// A reply to `message`. `refreshesAllLists` refreshes the whole history after sending (the history screen);
    /// otherwise the two lists of the exchange with that player (the screen of one player).
    void genMessagePopup(MessageModel* message, bool refreshesAllLists);
    void genGreetingPopup(FriendListModel* target) {
        target_ = target;
        messages_.openGreeting();
    }
    /// Greets every one of `friends` at once; the caller leaves out those already greeted today.
    void genGreetingAllFriendPopup(RefList<FriendListModel> friends) { messages_.openGreetingAll(std::move(friends)); }
    /// Deletes one of the player's own messages, after asking.
    void startRemoveOtherMessage(MessageModel* message) {
        currentMessage_ = message;
        genRemoveOtherMessagePopup();
    }

    /// While the first-use guide covers the message popup, its field takes no typing; the guide's end calls
    /// `setTextInputEnable`.
    void setIsShowTutorial() { messages_.setCovered(true); }
    void setTextInputEnable() { messages_.setCovered(false); }

    Popup* getApplyPopup() const { return applyPopup_; }
    void setApplyPopup(Popup* popup) { applyPopup_ = popup; }
    TextInput* getTextInput() const { return messages_.field(); }
    void setTextInput(TextInput* input) { messages_.setField(input); }

    /// Whether `text` breaks the rule for messages (`text_rules::kMessage`); if so, the popup that says why is open.
    bool isErrInputText(const std::string& text) { return messages_.refuses(text); }

    void popupWillRemove(Popup* popup) override;
    void popupRemoved(Popup* popup) override;
    void popupShown(Popup* popup) override;

private:
    friend class FriendMessageComposer;
    friend class FriendReceivedRequests;
    friend class FriendBlackList;

    /// What the popups that hold a text field, or hear from one, are told apart by.
    enum PopupTag { kApplyTag = 0, kMessageTag = 1, kReplyTag = 2, kInputErrorTag = 104 };
    /// Hears a batch's end: null once its answers are stored, else its failure, and then says whether it has dealt
    /// with it (otherwise the player may retry or cancel).
    using Answer = bool (FriendApplicationFlow::*)(RequestError*);

    // Sending.

    /// Posts `batch` with the loading overlay; `answer` hears how it ended.
    void post(VariantList batch, Answer answer);
    void removeRows();
    template <auto Callback>
    void tellDelegate() {
        if (FriendApplicationFlowDelegate* delegate = delegate_) (delegate->*Callback)();
    }
    std::string targetCode() const { return target_ ? target_->getFriendSearchCode() : ""; }
    std::string targetName() const { return target_ ? target_->getNickname() : ""; }

    // Shared popup parts.

    void addTextFieldParts(Popup* popup, const std::string& defaultText) { messages_.layField(popup, defaultText); }
    void removeTextField() { messages_.removeField(); }
    /// The other player's row in the look of the search list, without its button.
    void replaceWithListCell(Popup* popup, int y) { friend_popup::addSearchRow(popup, target_, y); }
    /// The other player's row in the look of the friend list, without its buttons, placed for the popup at hand.
    void replaceWithFriendListCell(Popup* popup, bool upper, bool lower);
    void replaceWithListCellFromBlackList(Popup* popup, int y) {
        friend_popup::addFriendRow(popup, target_, friend_popup::friendRowAt(y));
    }
    /// The gold that the last message or greeting earned, at the popup's `gold` spot.
    void addUI_MoneyIncreased(Popup* popup, int spot) {
        friend_popup::addGoldEarned(popup, spot, messages_.goldSnapshot());
    }
    void popupNewbie();
    /// Tells of success in a row popup whose OK drops the rows concerned and then tells the delegate `Callback`.
    template <auto Callback>
    void showRowResult(const std::string& title) {
        friend_popup::showResult(friend_popup::openAbout(target_, title), [self = RefPtr(this)] {
            self->removeRows();
            self->template tellDelegate<Callback>();
        });
    }

    // Friend requests (FriendApplicationFlow.cpp).

    void configApplyPopup();
    void sendFriendshipApplication();
    void configConfirmPopup();
    void confirmFriendRequest();
    bool didFriendship(RequestError* error);
    void confirmFriendshipApplication();
    void configWithdrawPopup();
    void withdrawFriendRequest();
    bool didFriendRequestCancel(RequestError* error) {
        if (!error) withdrawApplication();
        return false;
    }
    void withdrawApplication();

    // Received requests (FriendReceivedRequests).

    void configReqeustReceivedAgree() { received_.askToAccept(); }
    void requestReceivedAgreeApplication() { received_.sendAcceptance(); }
    bool didFriendRequestApproval(RequestError* error) { return received_.accepted(error); }
    void popupBecameFriend() { received_.showAccepted(); }
    void configReqeustReceivedRefuse() { received_.askToRefuse(); }
    void requestReceivedRefuseApplication() { received_.sendRefusal(); }
    bool didFriendRequestRefuse(RequestError* error) { return received_.refused(error); }
    void popupRefusedFriendRequest() { received_.showRefused(); }
    void configReqeustReceivedAgreeAll() { received_.askToAcceptAll(); }
    void requestReceivedAgreeAllApplication() { received_.acceptAllWithinPlaces(); }
    bool didRquestReceivedApprovalAll(RequestError* error) { return received_.acceptedAll(error); }
    void popupAllBecameFriends() { received_.showAllAccepted(); }

    // The black list (FriendBlackList).

    bool didAddBlackList(RequestError* error) { return blackList_.added(error); }
    void genRemoveBlackListPopup() { blackList_.askToRemove(); }
    void removeFromBlackList() { blackList_.sendRemoval(); }
    bool didRemoveBlackList(RequestError* error) { return blackList_.removed(error); }
    void genRemoveBlackListConfirmPopup() { blackList_.showRemoved(); }

    // Messages and greetings.

    static void convertMsgModel2FriendListModel(MessageModel* message, FriendListModel* target);
    void sendMessage(bool refreshesAllLists, bool isReply);
    void configFriendSendMessageConfirmPopup() { messages_.confirmMessage(); }
    void configSendMessageConfirmPopup() { messages_.confirmReply(); }
    void didTapSendMessage() { post(messages_.messageBatch(), &FriendApplicationFlow::didSendMessage); }
    bool didSendMessage(RequestError* error);
    void configSentPopup(bool isFromFriendList) { messages_.openSent(isFromFriendList); }
    void greetFriend();
    void greetAllFriends() { post(messages_.greetAllBatch(), &FriendApplicationFlow::didSendGreeting); }
    bool didSendGreeting(RequestError* error);
    void genGreetedPopup(bool isAll) { messages_.openGreeted(isAll); }
    void genRemoveOtherMessagePopup();
    bool didDeleteMessage(RequestError* error);

    WeakPtr<FriendApplicationFlowDelegate> delegate_;
    RefPtr<FriendListModel> target_;
    RefPtr<MessageModel> currentMessage_;
    WeakPtr<KRTTableView> removeTable_;
    std::vector<int> removeRows_;
    /// The popup whose field is open, or that the current step closes.
    WeakPtr<Popup> applyPopup_;
    WeakPtr<Popup> confirmPopup_;
    /// What the player writes, and the popups of messages and greetings.
    FriendMessageComposer messages_{*this};
    /// The answers to requests that the player has received.
    FriendReceivedRequests received_{*this};
    /// Adding the other player to the black list, and taking her off it.
    FriendBlackList blackList_{*this};
};
