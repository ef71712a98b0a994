#pragma once

#include <string>

#include "server/core/Masters.h"

namespace server {

/// Whether a player may take this name, by the rules that the game checks before it sends one: at most twelve
/// half-width or six full-width characters, none of the NG words or symbols of the masters, no emoji, not blank, and
/// no character that does not show (controls, invisible format characters, line and paragraph separators,
/// non-characters) nor malformed UTF-8.
bool isAcceptableName(const std::string& name, Masters& masters);

/// Whether a player may put this on her message board: the same, but up to sixty half-width or thirty full-width
/// characters, symbols allowed, and only the empty text refused.
bool isAcceptableIntroduction(const std::string& text, Masters& masters);

/// What the two differ in.
struct TextRule {
    /// In half-width columns.
    int widest = 0;
    bool refusesSymbols = true;
    /// Refuses a text of spaces only, not just the empty one.
    bool refusesBlank = true;
    /// What the player is told of a text too long.
    const char* tooLong = "文字数が上限を超えています。";
};
bool isAcceptableText(const std::string& text, Masters& masters, const TextRule& rule);
/// Why a text breaks the rule, in the player's words; empty when it keeps to it.
std::string faultOf(const std::string& text, Masters& masters, const TextRule& rule);

}  // namespace server
