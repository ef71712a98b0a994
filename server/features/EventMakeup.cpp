#include "server/features/EventMakeup.h"

#include "server/core/Calendar.h"
#include "server/features/EventStory.h"
#include "server/features/MiniGame.h"
#include "server/features/Profile.h"
#include "server/features/ScenarioEvent.h"

namespace server {
namespace {

using Play = EventMakeup::Play;

constexpr char kEvents[] = "event_common/json/event_common.json";

struct Gain {
    int gold;
    int beauty;
};
constexpr Gain kGood{100, 80}, kExcellent{200, 120};

/// The event of the request, which must be running.
int runningEvent(Call& call) {
    const int eventId = call.number(param::kEventMstId);
    const Json* event = call.masters.find(kEvents, "event_id", eventId, "event_list");
    require(event, "イベントが見つかりません。");
    const Time end = event->value("ended_at", Time{0});
    require(event->value("started_at", Time{0}) <= call.now && (end == 0 || call.now <= end),
            "イベントは開催されていません。");
    return eventId;
}

/// Without making an entry for an event that the player has no part in.
int beautyOf(Call& call, int eventId) {
    const auto& events = call.state<EventStory>().events;
    const auto found = events.find(std::to_string(eventId));
    return found == events.end() ? 0 : found->second.beauty;
}

Json rivals(Call& call) {
    const int eventId = runningEvent(call);
    return {{out::kFriendList,
             listRivals(call, out::kEventParameter, [eventId](Call& rival) { return beautyOf(rival, eventId); })}};
}

Rows<Play>& playsOf(Call& call) {
    return call.rows(EventMakeup::kHistory);
}

Json history(Call& call) {
    const int eventId = runningEvent(call);
    Json list = Json::array();
    std::vector<const Play*> plays = playsOf(call).all();
    for (auto newest = plays.rbegin(); newest != plays.rend(); ++newest) {
        const Play& play = **newest;
        if (play.eventId != eventId) continue;
        list.push_back({{out::kResult, play.result},
                        {out::kTimestamp, play.at},
                        {out::kTotalGold, play.totalGold},
                        {out::kAddGold, play.addedGold},
                        {out::kTotalMinigameP, play.totalBeauty},
                        {out::kTrainingMinigameP, play.addedBeauty}});
    }
    return {{out::kMinigameList, list}};
}

/// Keeps the newest plays of each event.
void record(Call& call, const Play& play) {
    Rows<Play>& plays = playsOf(call);
    plays.add(play);
    const auto isOfEvent = [&](const Play& old) { return old.eventId == play.eventId; };
    auto excess = std::ranges::count_if(plays.all(), [&](const Play* old) { return isOfEvent(*old); }) -
                  static_cast<std::ptrdiff_t>(EventMakeup::kHistoryLength);
    // A history's entries are numbered as they are added, so the oldest come first.
    plays.eraseIf([&](const Play& old) { return isOfEvent(old) && excess-- > 0; });
}

/// A better-dressed player makes up excellently more often than her rival.
Json play(Call& call) {
    const int eventId = runningEvent(call);
    const ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(eventId);
    require(entry && entry->partner != ScenarioEvents::kNoPartner, "イベントに参加していません。");
    Call rival = namedRival(call);
    Profile& profile = call.state<Profile>();
    require(profile.stamina >= EventMakeup::kStaminaCost, "体力が足りません。");

    profile.stamina -= EventMakeup::kStaminaCost;
    const int lead = profile.charm - rival.state<Profile>().charm;
    const bool isExcellent = drawChance(call, call.state<EventMakeup>().queued, 0.5 + lead / 200.0);
    // As the fevers' words say: the orb's triples the beauty, the opening one doubles it.
    const int fever = entry->itemFeverUntil > call.now ? 3 : feverLeft(entry, call.now) > 0 ? 2 : 1;
    const Gain gain = {(isExcellent ? kExcellent : kGood).gold, (isExcellent ? kExcellent : kGood).beauty * fever};
    profile.gold += gain.gold;
    EventStory::Event& story = eventStoryOf(call, eventId);
    story.beauty += gain.beauty;
    story.totalBeauty += gain.beauty;
    const int beauty = story.beauty;
    const int result = isExcellent ? EventMakeup::kExcellent : EventMakeup::kGood;
    record(call, {.eventId = eventId,
                  .result = result,
                  .at = call.now,
                  .totalGold = profile.gold,
                  .addedGold = gain.gold,
                  .totalBeauty = beauty,
                  .addedBeauty = gain.beauty});
    return {{out::kResult, result},
            {out::kStaminaPoint, profile.stamina},
            {out::kAddMinigamePoint, gain.beauty},
            {out::kTotalMinigamePoint, beauty},
            {out::kAddGold, gain.gold},
            {out::kTotalGold, profile.gold}};
}

/// The other players have made up already, and a regular player has too, on the last days.
void rememberPlays(Call& call, Preset preset) {
    for (const Json& event : call.masters.list(kEvents, "event_list")) {
        const int eventId = event.at("event_id");
        EventStory::Event& story = eventStoryOf(call, eventId);
        if (preset == Preset::Seeded) {
            story.beauty = 400 + call.account.id() * 737 % 2600;
            story.totalBeauty = story.beauty;
        }
        // Her history leads up to the beauty that the event's story gave her.
        if (preset != Preset::Regular || story.beauty < kExcellent.beauty + kGood.beauty) continue;
        const int gold = call.state<Profile>().gold;
        Rows<Play>& plays = playsOf(call);
        // One event's plays: a later event's take the place of an earlier one's.
        plays.eraseIf([](const Play&) { return true; });
        plays.add({eventId, EventMakeup::kGood, call.now - kSecondsPerDay, gold - kExcellent.gold, kGood.gold,
                   story.beauty - kExcellent.beauty, kGood.beauty});
        plays.add({eventId, EventMakeup::kExcellent, call.now - 3 * kSecondsPerHour, gold, kExcellent.gold,
                   story.beauty, kExcellent.beauty});
    }
}

}  // namespace

void addEventMakeupRules(Rules& rules) {
    rules.section<EventMakeup>();
    rules.rows<EventMakeup>(EventMakeup::kHistory);
    rules.onNewAccount(rememberPlays);
    rules.action("eventMinigame", rivals);
    rules.action("eventMinigameHistory", history);
    rules.action("eventSetMinigame", play);
}

}  // namespace server
