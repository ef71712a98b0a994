/*
 * Builds the parameters of the requests about other players and returns them to the caller. The
 * requests that act on players go through `toPlayers`, which wraps even a single code in a list,
 * so one player and several have the same shape. `friendList` and `userStatus` put their values
 * straight into the map. Enums travel as their integer values, so renumbering one changes what is
 * sent.
 */
#include "Models/Friend/FriendRequests.h"

#include "UtilClasses/Network/Request.h"

namespace requests {
namespace {

// `data` brings the fields that go beside the list, such as the flag of `friendApproval`. The list
// is set last, so it replaces an entry of the same key.
Variant toPlayers(const char* action, const std::vector<std::string>& codes, VariantMap data = {}) {
    data[protocol::key::kFriendList] = codeList(codes);
    return Request::getRequestParam(action, std::move(data));
}

}  // namespace

// Keeps the order and any duplicates; no codes give an empty list.
VariantList codeList(const std::vector<std::string>& codes) {
    VariantList list;
    for (const std::string& code : codes) list.push_back(VariantMap{{kFriendSearchCode, code}});
    return list;
}

Variant friendList(FriendList list) {
    return Request::getRequestParam(action::kFriendList, {{kFriendKey, static_cast<int>(list)}});
}

Variant blacklist() {
    return Request::getRequestParam(action::kBlacklist);
}

Variant userStatus(const std::string& code, UserStatusFor purpose) {
    return Request::getRequestParam(
        action::kUserStatus, {{kFriendSearchCode, code}, {protocol::key::kUserStatusType, static_cast<int>(purpose)}});
}

Variant friendRequest(const std::string& code) {
    return toPlayers(action::kFriendRequest, {code});
}

Variant friendCancel(const std::string& code) {
    return toPlayers(action::kFriendCancel, {code});
}

Variant friendApproval(const std::vector<std::string>& codes, ToWhom toWhom) {
    return toPlayers(action::kFriendApproval, codes, {{protocol::key::kSummaryFlg, static_cast<int>(toWhom)}});
}

Variant friendRefuse(const std::string& code) {
    return toPlayers(action::kFriendRefuse, {code});
}

Variant deleteFriend(const std::string& code) {
    return toPlayers(action::kDeleteFriend, {code});
}

Variant addBlacklist(const std::string& code) {
    return toPlayers(action::kAddBlacklist, {code});
}

Variant deleteBlacklist(const std::string& code) {
    return toPlayers(action::kDeleteBlacklist, {code});
}

Variant sendGreeting(const std::vector<std::string>& codes, ToWhom toWhom) {
    return toPlayers(action::kSendGreeting, codes, {{protocol::key::kGreetingType, static_cast<int>(toWhom)}});
}

}  // namespace requests
