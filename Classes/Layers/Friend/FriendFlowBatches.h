#pragma once

#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageModel.h"
#include "UtilClasses/Prelude.h"

/// What each action on another player sends: the change, then the lists and pages that it changes, in the order that
/// the answers are stored.
namespace friend_batch {

/// A request with its message; the newcomers' board counts a first one, so while that mission is open its board and
/// presents follow.
VariantList request(const std::string& code, const std::string& message);
VariantList withdraw(const std::string& code);
VariantList accept(const std::vector<std::string>& codes, ToWhom toWhom);
VariantList refuse(const std::string& code);
VariantList addToBlackList(const std::string& code);
VariantList removeFromBlackList(const std::string& code);
VariantList message(const std::string& code, const std::string& text);
/// A reply to `message`; `refreshesAllLists` asks the whole message board again rather than the two lists of the
/// exchange with its writer.
VariantList reply(const MessageModel& message, const std::string& text, bool refreshesAllLists);
/// Greeting one friend also asks her page and the message board again.
VariantList greet(const std::vector<std::string>& codes, ToWhom toWhom);
}  // namespace friend_batch
