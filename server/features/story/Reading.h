#pragma once

#include "server/core/Rules.h"

namespace server {

/// The actions that move the story on: tickets, answers and missions.
void addReadingRules(Rules& rules);

}  // namespace server
