#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// The epilogues of the scenario events that the player has bought, by their avatar item ids. An epilogue is sold
/// through "buyItem" of its item's shop id; it brings his clothes to the present box and the story, and his letter
/// while its offer runs.
struct EventEpilogues {
    static constexpr char kSection[] = "eventEpilogues";
    std::set<int> itemIds;
    JSON_FIELDS(EventEpilogues, itemIds)
};

/// The epilogue master's entry whose avatar item has that shop id, or null.
const Json* findEpilogue(Call& call, int shopId);
/// Sells the epilogue of `findEpilogue`, once, in its sale period, at its avatar item's price; the answer of
/// "buyItem".
Json buyEpilogue(Call& call, const Json& epilogue, int units);
bool hasBoughtEpilogue(Call& call, int eventId, int partner);

void addEventShopRules(Rules& rules);

}  // namespace server
