#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// What the player has done with the letters that the stories brought (`Keepsakes`): which were opened, and which
/// presents were taken out of them. Both by the letter's master id, which is also the player's number for it.
struct Letters {
    static constexpr char kSection[] = "letters";

    std::set<int> opened;
    std::set<int> presentsTaken;
    JSON_FIELDS(Letters, opened, presentsTaken)
};

void addLetterRules(Rules& rules);

}  // namespace server
