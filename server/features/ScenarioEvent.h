#pragma once

#include "server/core/Rules.h"

namespace server {

/// The scenario events, as a player sees them who has not entered one.
void addScenarioEventRules(Rules& rules);

}  // namespace server
