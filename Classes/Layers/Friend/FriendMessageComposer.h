#pragma once

#include "Models/Friend/FriendListModel.h"
#include "UtilClasses/Prelude.h"
#include "UtilClasses/TextRules.h"

class FriendApplicationFlow;
class Popup;
class TextInput;

/// What the player writes and sends to another player in a friend action: the native field over an input popup's
/// message panel, the text kept from the input popup to its confirmation, the popups of a message, a reply and a
/// greeting, and the gold that the player had before sending. It belongs to one flow, whose steps it builds the
/// popups of and whose taps it hands back to those steps.
class FriendMessageComposer {
public:
    explicit FriendMessageComposer(FriendApplicationFlow& flow) : flow_(flow) {}
    ~FriendMessageComposer() { removeField(); }

    // The field and its text.

    TextInput* field() const { return field_; }
    void setField(TextInput* field);
    /// Lays the field over `popup`'s panel, showing the text kept, or `defaultText` while none is.
    void layField(Popup* popup, const std::string& defaultText);
    void removeField();
    /// While the first-use guide covers the message popup its field takes no typing; uncovering enables it again.
    void setCovered(bool covered);
    void disableWhileCovered();
    /// Whether `text` breaks `rule`; if so, the popup that says why is open.
    bool refuses(const std::string& text, const TextRule& rule = text_rules::kMessage);
    /// Keeps the field's text and removes the field, unless `rule` passes over the text or refuses it.
    bool keepText(const TextRule& rule);
    const std::string& text() const { return text_; }

    // Messages and replies.

    void openMessage();
    /// The reply to the flow's message; `refreshesAllLists` is what its send will refresh.
    void openReply(bool refreshesAllLists);
    /// As `keepText`, for a message that then refreshes the whole history or only the exchange.
    bool keepMessage(bool refreshesAllLists);
    void confirmMessage();
    void confirmReply();
    /// What sending the kept text sends; the gold is noted first.
    VariantList messageBatch();
    bool isFromFriendList() const { return isFromFriendList_; }
    bool isReply() const { return isReply_; }
    void openSent(bool isFromFriendList);

    // Greetings.

    void openGreeting();
    void openGreetingAll(RefList<FriendListModel> friends);
    /// What greeting everyone on the list sends; the gold is noted first.
    VariantList greetAllBatch();
    bool isGreetAll() const { return isGreetAll_; }
    void openGreeted(bool isAll);
    int goldSnapshot() const { return goldSnapshot_; }

private:
    template <class Layout>
    void openInput(const std::string& title, int tag, std::function<void()> send);
    template <class Layout>
    Popup* openConfirm(const std::string& title, std::function<void()> modify);

    FriendApplicationFlow& flow_;
    RefPtr<TextInput> field_;
    std::string text_;
    RefList<FriendListModel> greetAll_;
    int goldSnapshot_ = 0;
    bool covered_ = false;
    bool isFromFriendList_ = false;
    bool isReply_ = false;
    bool refreshesAllLists_ = false;
    bool isGreetAll_ = false;
};
