#pragma once

#include "server/core/Rules.h"

namespace server {

/// What the home of an event shows besides the player's status: the offers to make on arrival, the recommended
/// support sets, the early-clear rewards, the event friends and what of them she has seen, and the epilogues' letters.
struct EventHome {
    static constexpr char kSection[] = "eventHome";

    struct Event {
        /// What the home last listed of the event friends, requests and messages, as seen.
        std::vector<std::string> seenFriends;
        std::vector<std::string> seenRequests;
        std::vector<int> seenMessages;
        /// When each end was first known to be reached, by the partner's id and the route: "1s".
        std::map<std::string, Time> endedAt;
        JSON_FIELDS(Event, seenFriends, seenRequests, seenMessages, endedAt)
    };

    /// By the event's id, as text.
    std::map<std::string, Event> events;
    JSON_FIELDS(EventHome, events)
};

/// The seconds left to buy the epilogue of a partner of that event with its letter, or -1 when no letter comes with it:
/// the letter comes for a day after the player's latest end with him.
Time letterLeft(Call& call, int eventId, int partner);

void addEventHomeRules(Rules& rules);

}  // namespace server
