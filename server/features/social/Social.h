#pragma once

#include "server/core/Rules.h"

namespace server {

/// Friends and messages, and the other players of the seeded world (`Relations.h`, `Friendship.h`). The message
/// histories are answered empty until the screens that show them come.
void addSocialRules(Rules& rules);

}  // namespace server
