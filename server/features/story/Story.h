#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// Where the player is in the story, and what earlier loves have left.
struct Story {
    static constexpr char kSection[] = "story";

    /// What stays of the loves with one lead.
    struct Memory {
        /// "a1" to "b3": the route, then normal, secret, or secret at the greatest affection.
        std::set<std::string> endings;
        /// The furthest chapter of the shared part ("0") and of each route.
        std::map<std::string, int> chapters;
        std::set<int> mementos;
        bool isViewpointOpen = false;
        JSON_FIELDS(Memory, endings, chapters, mementos, isViewpointOpen)
    };

    struct Clear {
        Time date = 0;
        int partner = 0;
        std::string name;
        JSON_FIELDS(Clear, date, partner, name)
    };

    std::string step;
    /// Counts from the turning point on.
    std::string route = "a";
    bool isPremium = true;
    bool isHisView = false;
    /// The answer given in the ticket being read, from 1; 0 for none.
    int selection = 0;
    int ticketEnd = 1;

    /// The last completion and its answer, for a game that asks again because the answer was lost.
    std::string lastCompleted;
    Json lastAnswer = Json::object();

    /// By the lead's id, as text.
    std::map<std::string, Memory> memories;
    std::vector<Clear> clears;

    JSON_FIELDS(Story, step, route, isPremium, isHisView, selection, ticketEnd, lastCompleted, lastAnswer, memories,
                clears)
};

void addStoryRules(Rules& rules);

}  // namespace server
