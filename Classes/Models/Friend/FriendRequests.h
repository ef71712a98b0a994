#pragma once

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Prelude.h"

/// The lists that "friendList" asks for, by the "friend_key" that the request and its answer carry.
enum class FriendList { Friends = 1, ReceivedRequests = 2, SentRequests = 3, Recommended = 4 };

/// Whose page "userStatus" is asked for: a friend's (or one who asked), or one found by her code.
enum class UserStatusFor { Known = 0, Search = 1 };

/// Whether an answer to several players ("friendApproval", "sendGreeting") is to one of them or to all at once.
enum class ToWhom { One = 0, All = 1 };

/// The requests about other players, each spelt here once; `FriendListModelManager` reads their answers by the keys of
/// `protocol::out`.
namespace requests {

/// The key of a player in every request that names one, and the key of the list that "friendList" asks for; each key
/// of a request is the protocol table's (`protocol::key`).
using protocol::key::kFriendKey;
using protocol::key::kFriendSearchCode;

/// [{"friend_search_code": code}, ...], as the requests that act on several players take them.
VariantList codeList(const std::vector<std::string>& codes);

Variant friendList(FriendList list);
Variant blacklist();
Variant userStatus(const std::string& code, UserStatusFor purpose);

Variant friendRequest(const std::string& code);
Variant friendCancel(const std::string& code);
Variant friendApproval(const std::vector<std::string>& codes, ToWhom toWhom);
Variant friendRefuse(const std::string& code);
Variant deleteFriend(const std::string& code);
Variant addBlacklist(const std::string& code);
Variant deleteBlacklist(const std::string& code);
Variant sendGreeting(const std::vector<std::string>& codes, ToWhom toWhom);

}  // namespace requests
