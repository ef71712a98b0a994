#include "server/features/social/Portraits.h"

namespace server {

std::string avatarThumbnailUrl(Call& player) {
    const std::string& picture = player.state<Portrait>().picture;
    return picture.empty() ? "" : player.address + "/avatars/" + picture + ".png";
}

void addPortraitRules(Rules& rules) {
    rules.section<Portrait>();
}

}  // namespace server
