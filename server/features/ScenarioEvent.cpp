#include "server/features/ScenarioEvent.h"

namespace server {

namespace {

constexpr int kNone = -1;
constexpr int kFriendLimit = 5;
constexpr int kEndingsOfAPartner = 2;

/// The entry of the requested event in one of the event masters.
const Json& requestedEvent(Call& call, const std::string& master) {
    const Json* event = call.masters.find(master, "event_id", call.number("event_mst_id"), "event_list");
    require(event, "イベントが見つかりません。");
    return *event;
}

Json eventStatus(Call& call) {
    const Json& partners = requestedEvent(call, "event_chara/json/event_chara.json").at("chara_list");
    return {{"entry_flg", 0},        {"chara_mst_id", kNone},
            {"user_status", 0},      {"fever_time", 0},
            {"fever_mst_id", kNone}, {"total_event_p", 0},
            {"event_p", 0},          {"ranking", kNone},
            {"friend_count", 0},     {"friend_count_max", kFriendLimit},
            {"clear_count", 0},      {"max_clear_count", partners.size() * kEndingsOfAPartner},
            {"route_type", 0},       {"rankin_flg", 0}};
}

Json eventTop(Call& call) {
    const Json& event = requestedEvent(call, "event_common/json/event_common.json");
    return {{"first_entry_flg", 1},
            {"entry_chapter_id", event.value("entry_chapter_id", kNone)},
            {"entry_ticket_id", event.value("entry_ticket_id", kNone)},
            {"appeal_id", event.value("entry_appeal_id", kNone)}};
}

}  // namespace

void addScenarioEventRules(Rules& rules) {
    rules.action("eventStatus", eventStatus);
    rules.action("eventTop", eventTop);
}

}  // namespace server
