#pragma once

#include "server/core/Rules.h"

namespace server {

/// The other players whom the server seeds, what a regular account has to do with them, and the routes under /dev/ that
/// make them act.
void addSeededWorldRules(Rules& rules);

}  // namespace server
