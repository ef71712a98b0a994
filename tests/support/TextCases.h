#pragma once

#include <string>

namespace test {

/// The texts other than names that a player types and the game sends to the server.
enum class TextField {
    /// What goes with a friend request: only the empty one is refused, and one of spaces is sent as typed.
    RequestMessage,
    /// A message to a friend, and a reply: one with nothing to read is not sent.
    Message,
    /// The message board of the player's status page: the empty one is not sent, symbols are allowed.
    Introduction,
};

/// Texts as a player might type them in each field, and whether the game sends them: the server takes each that the
/// game sends and refuses each that it does not.
struct TextCase {
    TextField field;
    std::string text;
    bool isSent;
};

inline std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

inline const TextCase kTextCases[] = {
    {TextField::RequestMessage, "お仲間になってください！よろしくお願いします♪", true},
    {TextField::RequestMessage, "   ", true},
    {TextField::RequestMessage, "\u3000\u3000", true},
    {TextField::RequestMessage, " \u0301", true},
    {TextField::RequestMessage, repeated("あ", 50), true},
    {TextField::RequestMessage, repeated("a", 100), true},
    {TextField::RequestMessage, "", false},
    {TextField::RequestMessage, repeated("あ", 51), false},
    {TextField::RequestMessage, repeated("a", 101), false},
    {TextField::RequestMessage, "HTTP", false},
    {TextField::RequestMessage, "a<b", false},
    {TextField::RequestMessage, "よろしく\U0001F600", false},
    {TextField::RequestMessage, "見えない\u200Bすきま", false},
    {TextField::RequestMessage, "ab\u202Ecd", false},

    {TextField::Message, "こんにちは！", true},
    {TextField::Message, repeated("あ", 50), true},
    {TextField::Message, " a ", true},
    {TextField::Message, "", false},
    {TextField::Message, "   ", false},
    {TextField::Message, "\u3000 \u3000", false},
    {TextField::Message, "\u0301\uFFFD", false},
    {TextField::Message, repeated("a", 101), false},
    {TextField::Message, "死ね", false},
    {TextField::Message, "<b>", false},
    {TextField::Message, "\u00A9", false},
    {TextField::Message, "改行\nあり", false},

    {TextField::Introduction, "よろしく♪ (^-^)", true},
    {TextField::Introduction, "<3 & ;)", true},
    {TextField::Introduction, "   ", true},
    {TextField::Introduction, "\u0301", true},
    {TextField::Introduction, repeated("あ", 30), true},
    {TextField::Introduction, repeated("a", 60), true},
    {TextField::Introduction, "", false},
    {TextField::Introduction, repeated("あ", 31), false},
    {TextField::Introduction, repeated("a", 61), false},
    {TextField::Introduction, "www.example.com", false},
    {TextField::Introduction, "薔薇\U0001F339", false},
    {TextField::Introduction, "見えない\u200Bすきま", false},
    {TextField::Introduction, "\uFEFF", false},
};

}  // namespace test
