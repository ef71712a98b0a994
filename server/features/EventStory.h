#pragma once

#include <set>

#include "server/core/Rules.h"

namespace server {

/// The player's stories in the scenario events: where each love stands, the ends reached, and the event's beauty.
struct EventStory {
    static constexpr char kSection[] = "eventStory";

    /// The story with one partner of an event.
    struct Love {
        /// The name of the step of the event's story master that the player stands at.
        std::string step;
        /// "s" for the Sweet END, "p" for the Premier END; empty before the turning point.
        std::string route;
        JSON_FIELDS(Love, step, route)
    };

    struct Event {
        /// The player's own beauty, which making up raises.
        int beauty = 0;
        /// Her own and what the beauty items add; the beauty gate asks for this.
        int totalBeauty = 0;
        /// By the partner's id, as text.
        std::map<std::string, Love> loves;
        /// The partner's id and the route: "1s", "4p".
        std::set<std::string> endings;
        bool hasClearedBeautyGate = false;
        /// How much the ends have raised the event's friend limit, and what the last one said.
        int friendLimitRaise = 0;
        int lastFriendRaise = -1;
        int lastAppeal = -1;
        /// The last completion and its answer, for a game that asks again because the answer was lost.
        std::string lastCompleted;
        Json lastAnswer = Json::object();
        JSON_FIELDS(Event, beauty, totalBeauty, loves, endings, hasClearedBeautyGate, friendLimitRaise, lastFriendRaise,
                    lastAppeal, lastCompleted, lastAnswer)
    };

    /// By the event's id, as text.
    std::map<std::string, Event> events;
    JSON_FIELDS(EventStory, events)
};

/// The player's part in the story of that event, made empty on first use.
EventStory::Event& eventStoryOf(Call& call, int eventId);

void addEventStoryRules(Rules& rules);

}  // namespace server
