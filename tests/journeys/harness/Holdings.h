#pragma once

#include "tests/journeys/harness/Player.h"

namespace journey {

/// Compares what the running game has stored of the player's belongings, from the answers of this launch, with what
/// the server holds: money, items, avatars, heart and event gacha pieces and the free draw, presents, letters, friends,
/// tickets, the story's position and the event's partner, beauty and ends.
/// What the game has not been told in this launch is not compared. Each difference is one plain sentence.
std::vector<std::string> differencesFromServer(Player& player, Server& server);

/// Relaunches the game, takes it home past the greetings when it gets there, and looks at the heart gachas so that
/// their pieces are known too; then compares as above.
std::vector<std::string> differencesAfterRelaunch(Player& player, Server& server);

}  // namespace journey
