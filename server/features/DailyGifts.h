#pragma once

#include "server/core/Rules.h"

namespace server {

/// What a visit earns once a day: the calendar's stamp and the campaigns' presents.
void addDailyGiftRules(Rules& rules);

}  // namespace server
