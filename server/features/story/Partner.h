#pragma once

#include "server/core/Rules.h"

namespace server {

/// The actions that preview, choose and leave a partner.
void addPartnerRules(Rules& rules);

}  // namespace server
