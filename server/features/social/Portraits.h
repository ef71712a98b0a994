#pragma once

#include "server/core/Rules.h"

namespace server {

/// The picture by which other players know a player: a head-and-shoulders avatar among the pages' `avatars/`.
struct Portrait {
    static constexpr char kSection[] = "portrait";

    /// The picture's name; empty for none, for which the game shows its own.
    std::string picture;
    JSON_FIELDS(Portrait, picture)
};

/// The address of the player's avatar picture, as the lists of other players give it; empty when she has none.
std::string avatarThumbnailUrl(Call& player);

void addPortraitRules(Rules& rules);

}  // namespace server
