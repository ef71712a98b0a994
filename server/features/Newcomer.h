#pragma once

#include "server/core/Rules.h"

namespace server {

/// The missions of a player's first two weeks. They start when the tutorial has been finished.
void addNewcomerRules(Rules& rules);

}  // namespace server
