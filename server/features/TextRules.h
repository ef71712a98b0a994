#pragma once

#include <string>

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
    /// What the player is told of a text too long.
    const char* tooLong = "文字数が上限を超えています。";
};

/// The rule of each text field, as the game's own.
namespace text_rules {

/// The name given at registration and on the status page: six full-width characters, no symbols, something to read.
inline constexpr TextRule kName{.widest = 12, .refusesSymbols = true, .refuses = TextRule::Refuses::Blank};
/// The message board of the status page: thirty full-width characters, symbols allowed, and only the empty one is
/// refused, which the game does not send.
inline constexpr TextRule kIntroduction{.widest = 60, .refusesSymbols = false, .refuses = TextRule::Refuses::Empty};
/// What goes with a friend request: fifty full-width characters and no symbols; the game refuses only the empty one,
/// and sends one of spaces as typed.
inline constexpr TextRule kRequestMessage{.widest = 100,
                                          .refusesSymbols = true,
                                          .refuses = TextRule::Refuses::Empty,
                                          .checksAsTyped = true,
                                          .tooLong = "メッセージは全角50文字までです。"};
/// A message to a friend and a reply: the same, but one with nothing to read is not sent.
inline constexpr TextRule kMessage = [] {
    TextRule rule = kRequestMessage;
    rule.refuses = TextRule::Refuses::Blank;
    return rule;
}();
// A greeting carries no text of the player's, and the friend search looks a code up as it stands: the game sends any
// but the empty one, and a code that names no player is not found.

}  // namespace text_rules

/// Why a text breaks the rule, in the player's words; empty when it keeps to it.
std::string faultOf(const std::string& text, Masters& masters, const TextRule& rule);
inline bool isAcceptableText(const std::string& text, Masters& masters, const TextRule& rule) {
    return faultOf(text, masters, rule).empty();
}

}  // namespace server
