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
        /// When the first partner was chosen, which starts the event's opening fever.
        Time chosenAt = 0;
        JSON_FIELDS(Entry, eventId, enteredAt, partner, chosenAt)
    };

    std::vector<Entry> entries;
    JSON_FIELDS(ScenarioEvents, entries)

    Entry* find(int eventId);
};

void addScenarioEventRules(Rules& rules);

}  // namespace server
