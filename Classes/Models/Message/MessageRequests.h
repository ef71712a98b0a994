#pragma once

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Prelude.h"

/// The lists that "messageList" asks for, by the "message_key" that the request and its answer carry.
enum class MessageList { ExceptMine = 0, All = 1 };

/// The requests about messages, each spelt here once; `MessageModelManager` reads their answers by the keys of
/// `protocol::out`.
namespace requests {

/// The key of the list that "messageList" asks for, as the protocol table spells it.
using protocol::key::kMessageKey;

Variant messageList(MessageList list);
/// Both lists of the message board, as every change to it asks them again.
VariantList messageLists();
/// What the player and `code` wrote to each other.
Variant friendMessageMe(const std::string& code);
/// What `code` wrote to her friends.
Variant friendMessageOthers(const std::string& code);
Variant sendMessage(const std::string& code, const std::string& text);
/// A message to `code` in answer to her message `messageId`.
Variant replyToMessage(const std::string& code, const std::string& messageId, const std::string& text);
Variant deleteMessage(const std::string& messageId);

}  // namespace requests
