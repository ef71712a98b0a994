/*
 * Turns the picture name in a player's state into a PNG address.
 */
#include "server/features/social/Portraits.h"

namespace server {

std::string avatarThumbnailUrl(Call& player) {
    return avatarThumbnailUrl(player.address, player.state<Portrait>().picture);
}

std::string avatarThumbnailUrl(const std::string& address, const std::string& picture) {
    // The slash is added here: "p7" gives `address` followed by "/avatars/p7.png".
    return picture.empty() ? "" : address + "/avatars/" + picture + ".png";
}

void addPortraitRules(Rules& rules) {
    rules.section<Portrait>();
}

}  // namespace server
