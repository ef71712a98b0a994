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
/// The same of a picture's name, on the server at `address`.
std::string avatarThumbnailUrl(const std::string& address, const std::string& picture);

void addPortraitRules(Rules& rules);

}  // namespace server
