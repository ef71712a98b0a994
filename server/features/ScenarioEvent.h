#pragma once

#include "server/core/Rules.h"

namespace server {

/// The player's part in the scenario events: which she has entered, and with whom.
struct ScenarioEvents {
    static constexpr char kSection[] = "scenarioEvents";
    static constexpr int kNoPartner = -1;

    struct Entry {
        int eventId = 0;
        Time enteredAt = 0;
        int partner = kNoPartner;
        JSON_FIELDS(Entry, eventId, enteredAt, partner)
    };

    std::vector<Entry> entries;
    JSON_FIELDS(ScenarioEvents, entries)

    Entry* find(int eventId);
};

void addScenarioEventRules(Rules& rules);

}  // namespace server
