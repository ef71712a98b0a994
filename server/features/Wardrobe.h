#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// The avatar items that the player owns, and the two outfits.
struct Wardrobe {
    static constexpr char kSection[] = "wardrobe";

    /// In the order in which they were got.
    std::vector<int> owned;
    std::set<int> room;
    std::set<int> garden;
    /// Who stands in the garden; -1 for nobody.
    int gardenPartner = -1;
    JSON_FIELDS(Wardrobe, owned, room, garden, gardenPartner)

    bool owns(int itemId) const { return std::ranges::count(owned, itemId) > 0; }
};

inline constexpr char kAvatarItemMaster[] = "avatar/json/avatar_item.json";

/// The master entry; fails the batch for an unknown id.
const Json& avatarMaster(Call& call, int avatarItemId);
/// Whether the storage that the item counts towards has a place for it. One already owned needs none.
bool hasRoomFor(Call& call, int avatarItemId);
/// Whatever the storage limit.
void giveAvatarItem(Call& call, int avatarItemId);
/// Gives the item and puts it on, in place of the one of its category, in each outfit that it belongs to.
void wearAvatarItem(Call& call, int avatarItemId);

void addWardrobeRules(Rules& rules);

}  // namespace server
