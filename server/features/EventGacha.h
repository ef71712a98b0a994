#pragma once

#include <map>
#include <set>

#include "server/core/Rules.h"

namespace server {

/// The event gachas, drawn with gacha medals: the pieces won from each, which never come twice, and the draws made,
/// which set the price of the next one and earn the count bonuses.
struct EventGacha {
    static constexpr char kSection[] = "eventGacha";

    /// Gacha id to the pieces won.
    std::map<int, std::set<int>> pieces;
    /// Gacha id to the draws made.
    std::map<int, int> draws;
    /// Pieces that the next draws give, in this order, while they are not won yet. For tests and demonstrations.
    std::vector<int> queued;
    JSON_FIELDS(EventGacha, pieces, draws, queued)
};

void addEventGachaRules(Rules& rules);

}  // namespace server
