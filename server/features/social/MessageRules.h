#pragma once

#include <string>

#include "server/core/Call.h"

namespace server {

/// What one player may write to another, by the rules that the game's message input checks before it sends one: at
/// most a hundred half-width or fifty full-width characters, not blank, none of the NG words or symbols of the masters,
/// no emoji and no character that does not show. It goes to a friend, or with the writer's own request to become one,
/// and never across a black list.
bool mayWrite(Call& from, Call& to);
/// Fails the batch, saying why, unless `from` may write `text` to `to`.
void requireWritable(Call& from, Call& to, const std::string& text);

}  // namespace server
