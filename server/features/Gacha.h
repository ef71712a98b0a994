#pragma once

#include <map>
#include <set>

#include "server/core/Rules.h"

namespace server {

/// The heart gachas: which are open to the player, the hearts won from each, and the day's free draw.
struct Gacha {
    static constexpr char kSection[] = "gacha";

    /// Gacha ids. The server lists only these, while their period lasts.
    std::set<int> opened;
    /// Gacha id, then piece id, to how many the player holds.
    std::map<int, std::map<int, int>> pieces;
    /// Characters whom a draw has brought to the garden.
    std::set<int> met;
    bool hasFreeDraw = false;
    /// Pieces that the next draws give, in this order, before chance decides. For tests and demonstrations.
    std::vector<int> queued;
    /// The gacha points that the first gacha's gift took the player from and to; both 0 until it is given.
    int giftFrom = 0;
    int giftTo = 0;
    /// The answer to the first gacha's draw, which is given once; null until it is drawn.
    Json firstDraw;
    JSON_FIELDS(Gacha, opened, pieces, met, hasFreeDraw, queued, giftFrom, giftTo, firstDraw)
};

/// Of a hundred pieces drawn, how many are of this type; the pieces of a type share its chance.
int gachaPieceChance(int pieceType);

/// Gives a gacha's rare reward as its master names it, and returns how a draw's answer reports it: null for a
/// character, who is not reported. A letter, a story or a character comes only once, but is reported each time. A
/// present goes to the box unless `skipsBox`.
Json grantGachaReward(Call& call, const Json& reward, bool skipsBox);

void addGachaRules(Rules& rules);

}  // namespace server
