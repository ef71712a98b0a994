#pragma once

#include "server/core/Rules.h"

namespace server {

/// Buying items and avatar items, at the prices of the masters.
void addShopRules(Rules& rules);

}  // namespace server
