#pragma once

#include "tests/journeys/harness/Player.h"

namespace journey {

/// Compares what the running game has stored of the player's belongings, from the answers of this launch, with what
/// the server holds: money, items, avatars, pieces, presents, letters, friends, tickets and the story's position.
/// What the game has not been told in this launch is not compared. Each difference is one plain sentence.
std::vector<std::string> differencesFromServer(Player& player, Server& server);

/// Relaunches the game, takes it home past the greetings when it gets there, and looks at the heart gachas so that
/// their pieces are known too; then compares as above.
std::vector<std::string> differencesAfterRelaunch(Player& player, Server& server);

}  // namespace journey
