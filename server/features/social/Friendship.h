#pragma once

#include "server/core/Rules.h"

namespace server {

/// What a player does with other players: the lists of friends, requests, recommended players and the black list,
/// another player's status, requests and their answers, messages, greetings and friends' progress. Every action reaches
/// the other player's account in the same batch, and a refusal changes neither.
void addFriendshipRules(Rules& rules);

}  // namespace server
