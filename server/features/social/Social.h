#pragma once

#include "server/core/Rules.h"

namespace server {

/// Friends and messages, their histories, and the other players of the seeded world (`Relations.h`, `Friendship.h`,
/// `MessageHistory.h`).
void addSocialRules(Rules& rules);

}  // namespace server
