#pragma once

#include "server/core/Rules.h"

namespace server {

/// The charm and elegance rankings of all players, the seeded ones included, and the player's own places in them.
void addRankingRules(Rules& rules);

}  // namespace server
