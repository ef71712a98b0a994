#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// A set is sold once to each player.
struct BoughtSets {
    static constexpr char kSection[] = "boughtSets";
    std::set<int> itemIds;
    JSON_FIELDS(BoughtSets, itemIds)
};

/// Whether the player has bought the set of that item.
bool hasBoughtSet(Call& call, int itemId);

/// Buying items and avatar items, at the prices of the masters.
void addShopRules(Rules& rules);

}  // namespace server
