#pragma once

#include "server/core/Rules.h"

namespace server {

/// The player's part in the scenario events: which she has entered, and with whom.
struct ScenarioEvents {
    static constexpr char kSection[] = "scenarioEvents";
    static constexpr int kNoPartner = -1;
    /// Event friends a player may have before her ends raise it.
    static constexpr int kFriendLimit = 5;

    struct Entry {
        int eventId = 0;
        Time enteredAt = 0;
        int partner = kNoPartner;
        /// When the first partner was chosen, which starts the event's opening fever.
        Time chosenAt = 0;
        /// Until when the fever of an item runs.
        Time itemFeverUntil = 0;
        JSON_FIELDS(Entry, eventId, enteredAt, partner, chosenAt, itemFeverUntil)
    };

    std::vector<Entry> entries;
    JSON_FIELDS(ScenarioEvents, entries)

    Entry* find(int eventId);
};

inline constexpr char kEventCommon[] = "event_common/json/event_common.json";

/// The entry of the requested event ("event_mst_id") in one of the event masters; fails the batch without one.
const Json& requestedEvent(Call& call, const std::string& master);
/// The requested event's partners, by character id.
std::vector<int> partnersOf(Call& call);
/// The player's part in the requested event; fails the batch when she has not entered it.
ScenarioEvents::Entry& enteredEvent(Call& call);
/// The seconds left of the fever that runs, an item's or the opening one, or 0 when none runs.
Time feverLeft(const ScenarioEvents::Entry* entry, Time now);

void addScenarioEventRules(Rules& rules);

}  // namespace server
