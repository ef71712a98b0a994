#pragma once

#include "Protocol.h"
#include "UtilClasses/Prelude.h"

/// The rule by which the game checks a text that a player has typed, before it sends it to the server. Each field has
/// its own, and the server holds the field to the same one.
struct TextRule {
    /// What a tap on the popup's confirm button passes over without a word.
    enum class Unsent { Nothing, Empty, Blank };

    /// In full-width characters, which fills the %d of `lengthFormat`; twice as many half-width ones.
    int limit;
    const char* lengthFormat;
    bool allowsSymbols;
    /// A name: one with nothing to read is refused ("EmptyName").
    bool checksBlank;
    Unsent unsent;
    /// The complaint about the empty text, when the rule has one of its own.
    const char* emptyComplaint = nullptr;
    /// The NG words and symbols are looked for in the text as typed too, and not only lower-cased.
    bool checksAsTyped = false;

    /// Whether the confirm tap passes over `text`: it is neither sent nor complained of.
    bool passesOver(const std::string& text) const;
    /// The complaints about `text`, by check ("Length", "NgWords", "Emoji", "EmptyName"), each empty if it passes.
    VariantMap complaints(const std::string& text) const;
    /// Whether any of `complaints` complains.
    static bool fails(const VariantMap& complaints);
    /// Whether the game sends `text` once it is confirmed.
    bool sends(const std::string& text) const { return !passesOver(text) && !fails(complaints(text)); }
};

/// The rule of each field that goes to the server, from the protocol table that the server holds it to as well.
namespace text_rules {

/// A field's rule as the protocol table gives it, with what the game says of it.
constexpr TextRule ruleOf(const protocol::TextLimits& limits, const char* lengthFormat,
                          const char* emptyComplaint = nullptr) {
    const bool passesOverBlank = limits.unsent == protocol::Unsent::Blank;
    return {.limit = limits.limit,
            .lengthFormat = lengthFormat,
            .allowsSymbols = limits.allowsSymbols,
            .checksBlank = limits.refuses == protocol::Refuses::Blank && !passesOverBlank,
            .unsent = passesOverBlank                            ? TextRule::Unsent::Blank
                      : limits.unsent == protocol::Unsent::Empty ? TextRule::Unsent::Empty
                                                                 : TextRule::Unsent::Nothing,
            .emptyComplaint = emptyComplaint,
            .checksAsTyped = limits.checksAsTyped};
}

/// The name given at registration and on the status page.
inline constexpr TextRule kName = ruleOf(protocol::text::kName, "お名前は全角%d文字までです");
/// The message board of the status page: symbols are allowed, and the empty one is not sent.
inline constexpr TextRule kIntroduction = ruleOf(protocol::text::kIntroduction, "メッセージボードは全角%d文字までです");
/// What goes with a friend request: only the empty one is refused, and one of spaces is sent as typed.
inline constexpr TextRule kRequestMessage =
    ruleOf(protocol::text::kRequestMessage, "文字数上限を超えています。\n全角%d文字までです", "入力してください。");
/// A message to a friend and a reply: the same, but one with nothing to read is not sent.
inline constexpr TextRule kMessage =
    ruleOf(protocol::text::kMessage, "文字数上限を超えています。\n全角%d文字までです", "入力してください。");
// A greeting carries no text of the player's, and the friend search sends any code but the empty one, which it
// answers as a code that names nobody.

}  // namespace text_rules
