#pragma once

#include "server/core/Rules.h"

namespace server {

/// What the player shows of herself on her status page: which of her two avatars My Page shows first.
struct StatusPage {
    static constexpr char kSection[] = "statusPage";
    static constexpr int kRoom = 1, kGarden = 2;

    int avatarType = kRoom;
    JSON_FIELDS(StatusPage, avatarType)
};

/// The name, the message board and the avatar that My Page shows.
void addStatusPageRules(Rules& rules);

}  // namespace server
