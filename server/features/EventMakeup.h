#pragma once

#include "server/core/Rules.h"

namespace server {

/// The make-up game of the scenario events: plays against other players, which cost stamina and bring gold and the
/// player's beauty in the event's story, and their history.
struct EventMakeup {
    static constexpr char kSection[] = "eventMakeup";
    static constexpr int kStaminaCost = 20;
    static constexpr std::size_t kHistoryLength = 20;

    enum Result { kGood = 0, kExcellent = 1 };

    struct Play {
        int eventId = 0;
        int result = kGood;
        Time at = 0;
        int totalGold = 0;
        int addedGold = 0;
        /// The player's beauty in the event after the play.
        int totalBeauty = 0;
        int addedBeauty = 0;
        JSON_FIELDS(Play, eventId, result, at, totalGold, addedGold, totalBeauty, addedBeauty)
    };

    /// The newest `kHistoryLength` plays of each event, shown newest first.
    static constexpr RowList<Play> kHistory{.section = kSection, .field = "history", .isNewestFirst = true};
    /// Whether the next plays are excellent, before chance decides. For tests and demonstrations.
    std::vector<bool> queued;
    JSON_FIELDS(EventMakeup, queued)
};

void addEventMakeupRules(Rules& rules);

}  // namespace server
