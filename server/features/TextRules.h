#pragma once

#include <string>

#include "Protocol.h"
#include "server/core/Masters.h"

namespace server {

/// The rule that a text which a player types and the game sends keeps to: the one that the game checks the field by
/// before it sends it, so that the server takes exactly what the game sends. Every text holds no emoji, no character
/// that does not show (controls, invisible format characters, line and paragraph separators, non-characters) and no
/// malformed UTF-8, and none of the masters' NG words in it lower-cased.
struct TextRule {
    /// What of nothing the rule refuses: only the empty text, or also one that has nothing to read (blanks, stand-ins
    /// for what is missing and combining marks alone).
    enum class Refuses { Empty, Blank };

    /// In half-width columns; a full-width character takes two.
    int widest = 0;
    bool refusesSymbols = true;
    Refuses refuses = Refuses::Blank;
    /// The NG words are looked for in the text as typed too, and not only lower-cased.
    bool checksAsTyped = false;
    /// What the player is told of a text too long; a %d in it is the limit in full-width characters.
    const char* tooLong = "文字数が上限を超えています。";
};

/// The rule of a text field as the protocol table gives it, which the game checks the field by too.
constexpr TextRule ruleOf(const protocol::TextLimits& limits, const char* tooLong = TextRule{}.tooLong) {
    return {.widest = 2 * limits.limit,
            .refusesSymbols = !limits.allowsSymbols,
            .refuses = limits.refuses == protocol::Refuses::Blank ? TextRule::Refuses::Blank : TextRule::Refuses::Empty,
            .checksAsTyped = limits.checksAsTyped,
            .tooLong = tooLong};
}

/// The rule of each text field, from the protocol table.
namespace text_rules {

/// The name given at registration and on the status page: no symbols, something to read.
inline constexpr TextRule kName = ruleOf(protocol::text::kName);
/// The message board of the status page: symbols allowed, and only the empty one is refused, which the game does not
/// send.
inline constexpr TextRule kIntroduction = ruleOf(protocol::text::kIntroduction);
/// What goes with a friend request: no symbols; the game refuses only the empty one, and sends one of spaces as typed.
inline constexpr TextRule kRequestMessage = ruleOf(protocol::text::kRequestMessage, "メッセージは全角%d文字までです。");
/// A message to a friend and a reply: the same, but one with nothing to read is not sent.
inline constexpr TextRule kMessage = ruleOf(protocol::text::kMessage, "メッセージは全角%d文字までです。");
// A greeting carries no text of the player's, and the friend search looks a code up as it stands: the game sends any
// but the empty one, and a code that names no player is not found.

}  // namespace text_rules

/// Why a text breaks the rule, in the player's words; empty when it keeps to it.
std::string faultOf(const std::string& text, Masters& masters, const TextRule& rule);
inline bool isAcceptableText(const std::string& text, Masters& masters, const TextRule& rule) {
    return faultOf(text, masters, rule).empty();
}

}  // namespace server
