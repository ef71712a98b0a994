/*
 * Builds the parameters of the requests about messages and sends nothing itself. A list of the
 * board is chosen by its number, a conversation by the other user's friend code. A new message and
 * a reply share one action, and only the added message id tells them apart.
 */
#include "Models/Message/MessageRequests.h"

#include "Models/Friend/FriendRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant messageList(MessageList list) {
    return Request::getRequestParam(action::kMessageList, {{kMessageKey, static_cast<int>(list)}});
}

VariantList messageLists() {
    // Two requests, since each carries one list's key; the board's two tables are thus filled by
    // two separate answers.
    return {messageList(MessageList::ExceptMine), messageList(MessageList::All)};
}

Variant friendMessageMe(const std::string& code) {
    return Request::getRequestParam(action::kFriendMessageMe, {{kFriendSearchCode, code}});
}

Variant friendMessageOthers(const std::string& code) {
    return Request::getRequestParam(action::kFriendMessageOthers, {{kFriendSearchCode, code}});
}

Variant sendMessage(const std::string& code, const std::string& text) {
    return Request::getRequestParam(action::kSendMessage, {{kFriendSearchCode, code}, {protocol::key::kMessage, text}});
}

Variant replyToMessage(const std::string& code, const std::string& messageId, const std::string& text) {
    return Request::getRequestParam(
        action::kSendMessage,
        {{kFriendSearchCode, code}, {protocol::key::kMessageId, messageId}, {protocol::key::kMessage, text}});
}

Variant deleteMessage(const std::string& messageId) {
    return Request::getRequestParam(action::kDeleteMessage, {{protocol::key::kMessageId, messageId}});
}

}  // namespace requests
