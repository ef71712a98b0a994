#pragma once

#include "UtilClasses/Prelude.h"

/// The rule for what players write to each other: a friend request's message, a message and a reply.
namespace friend_message {

/// The most full-width characters of a request message, a message or a reply; twice as many half-width ones.
inline constexpr int kLimit = 50;

/// The complaints about `text`, by check ("Length", "NgWords", "Emoji", "EmptyName"), each empty if it passes.
VariantMap inputErrors(const std::string& text);
/// Whether any of `errors` complains.
bool fails(const VariantMap& errors);

}  // namespace friend_message
