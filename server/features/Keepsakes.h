#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// What the stories have left the player: letters, stills and side stories, by their master ids.
struct Keepsakes {
    static constexpr char kSection[] = "keepsakes";

    /// With the time of their arrival.
    std::vector<std::pair<int, Time>> letters;
    std::set<int> stills;
    std::set<int> specialStories;
    JSON_FIELDS(Keepsakes, letters, stills, specialStories)
};

/// A letter comes only once.
void giveLetter(Call& call, int letterId);

void addKeepsakeRules(Rules& rules);

}  // namespace server
