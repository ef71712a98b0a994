#pragma once

#include <string>

#include "server/core/Call.h"

namespace server {

/// What one player may write to another. A message goes to a friend, or with the writer's own request to become one,
/// and never across a black list.
bool mayWrite(Call& from, Call& to);
/// Fails the batch, saying why, unless `from` may write to `to`.
void requireMayWrite(Call& from, Call& to);
/// The same, and what a player writes keeps to the rules that the game's message input checks before it sends one: at
/// most a hundred half-width or fifty full-width characters, not blank, none of the NG words or symbols of the masters,
/// no emoji and no character that does not show. The other players that tests make act on the server write as they
/// are told, within the relation alone.
void requireWritable(Call& from, Call& to, const std::string& text);

}  // namespace server
