#pragma once

#include <string>

#include "server/core/Masters.h"

namespace server {

/// Whether a player may take this name, by the rules that the game checks before it sends one: at most twelve
/// half-width or six full-width characters, none of the NG words or symbols of the masters, no emoji, not blank, and
/// no character that does not show (controls, invisible format characters, line and paragraph separators,
/// non-characters) nor malformed UTF-8.
bool isAcceptableName(const std::string& name, Masters& masters);

}  // namespace server
