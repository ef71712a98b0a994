#pragma once

#include "tests/journeys/harness/Journey.h"

namespace journey {

/// From the navigation through the event list and the router to the home of the sample event.
inline void reopenEventHome(Player& player) {
    player.tapThrough({{"common_global_navigation_button_event", Screen::EventTop},
                       {"banner/thumbnail/banner_9.png", Screen::ScenarioEventMyPage}});
}

/// From My Page to the home of the sample event, for a player who has entered it and seen its flashes.
inline void openEventHome(Player& player, Server& server) {
    server.patch({{"entryFlashes", {{"read", {1, 2, 3}}}}});
    player.goHome();
    reopenEventHome(player);
}

}  // namespace journey
