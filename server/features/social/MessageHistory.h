#pragma once

#include "server/core/Rules.h"

namespace server {

/// What players have said to each other, as the message histories show it: the player's own history, newest first,
/// with or without what she sent; what she and one other player said to each other; everything that another player has
/// written; and the deletion of one's own copy of a message.
void addMessageHistoryRules(Rules& rules);

}  // namespace server
