#pragma once

#include "tests/journeys/harness/Player.h"
#include "tests/journeys/harness/Server.h"

namespace journey {

/// How many of a heart the server's account holds, over all of its gachas.
inline int heartsHeld(Server& server, int heart) {
    const Json account = server.account();
    for (const Json& gacha : account["gacha"]["pieces"]) {
        for (const Json& held : gacha[1]) {
            if (held[0] == heart) return held[1];
        }
    }
    return 0;
}

/// From My Page by its gacha button to the first gacha's detail, at rest.
inline void openFirstGachaDetail(Player& player) {
    player.tapThrough({{"mypage_button_gacha", Screen::Gacha}, {"gacha_101", Screen::GachaDetail}});
}

}  // namespace journey
