#pragma once

#include "server/core/Rules.h"

namespace server {

/// Friends and messages, and the other players of the seeded world. The relations are kept (`Relations.h`), but the
/// lists are answered empty until the screens that show them come.
void addSocialRules(Rules& rules);

}  // namespace server
