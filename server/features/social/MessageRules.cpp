/*
 * Decides who may write to whom, and checks a text against its field's rule only once the pair is
 * allowed.
 */
#include "server/features/social/MessageRules.h"

#include "server/features/TextRules.h"
#include "server/features/social/Relations.h"

namespace server {
namespace {

constexpr int kNotAllowed = 422;

// Reads the asker's own list, so a request received from `to` does not count.
bool hasAsked(Call& from, Call& to) {
    return requestsFrom(from).contains(to.account.id());
}

}  // namespace

bool mayWrite(Call& from, Call& to) {
    const bool isKnown = friendsOf(from).contains(to.account.id()) || hasAsked(from, to);
    return from.account.id() != to.account.id() && isKnown && !isBlocked(from, to);
}

void requireWritable(Call& from, Call& to, const std::string& text, const TextRule& rule) {
    // `mayWrite` refuses a blocked pair too; asking first gives them their own message.
    require(!isBlocked(from, to), "この方にはメッセージを送れません。", kNotAllowed);
    require(mayWrite(from, to), "フレンドではない方にはメッセージを送れません。", kNotAllowed);
    const std::string fault = faultOf(text, from.masters, rule);
    if (!fault.empty()) throw GameError{status::kRefused, fault};
}

}  // namespace server
