#pragma once

#include "server/core/Rules.h"

namespace server {

/// An item's "lv1".
enum class ItemKind {
    Gold = 1,
    Points = 2,
    GachaPoints = 3,
    StoryTicket = 21,
    Stamina = 22,
    GachaPouch = 23,
    RoomStorage = 25,
    GardenStorage = 26,
    Elegance = 27,
    Beauty = 29,
    GachaMedal = 30,
    ChangePartner = 31,
    LoginStamp = 34,
    LoveA = 41,
    LoveB = 42,
    LoveBoth = 43,
    Fever = 56,
    Campaign = 57,
};

/// The consumable items that the player holds.
struct Items {
    static constexpr char kSection[] = "items";

    /// By item id, as text so that the stored form is a JSON object.
    std::map<std::string, int> counts;
    JSON_FIELDS(Items, counts)

    int count(int itemId) const;
};

/// The master entry; fails the batch for an unknown id.
const Json& itemMaster(Call& call, int itemId);
/// The status of a refused use of an item, whose message the game shows in a popup with no retry.
inline constexpr int kCannotUse = 1003;
/// An amount of a currency goes straight to its balance.
void giveItem(Call& call, int itemId, int count);
/// Fails the batch when the player has fewer.
void takeItem(Call& call, int itemId, int count);

void addItemRules(Rules& rules);

}  // namespace server
