#pragma once

#include "server/core/Rules.h"

namespace server {

/// Friends and messages. Players cannot meet on this server, so every list is empty.
void addSocialRules(Rules& rules);

}  // namespace server
