#include "server/features/social/MessageRules.h"

#include "server/features/Names.h"
#include "server/features/social/Relations.h"

namespace server {
namespace {

constexpr int kNotAllowed = 422;
constexpr TextRule kMessageRule = {
    .widest = 100, .refusesSymbols = true, .refusesBlank = true, .tooLong = "メッセージは全角50文字までです。"};

bool hasAsked(Call& from, Call& to) {
    return requestsFrom(from).contains(to.account.id());
}

}  // namespace

bool mayWrite(Call& from, Call& to) {
    const bool isKnown = friendsOf(from).contains(to.account.id()) || hasAsked(from, to);
    return from.account.id() != to.account.id() && isKnown && !isBlocked(from, to);
}

void requireWritable(Call& from, Call& to, const std::string& text) {
    require(!isBlocked(from, to), "この方にはメッセージを送れません。", kNotAllowed);
    require(mayWrite(from, to), "フレンドではない方にはメッセージを送れません。", kNotAllowed);
    const std::string fault = faultOf(text, from.masters, kMessageRule);
    if (!fault.empty()) throw GameError{status::kRefused, fault};
}

}  // namespace server
