/*
 * Lets a player enter scenario events, choose a partner in each, and enjoy a fever for a limited
 * time. Most actions look up the event that the request names in a master, and then the player's
 * own entry for it in the saved ScenarioEvents state. Entering creates that entry and sends the
 * gifts, and the first choice of a partner starts the opening fever. Hooks around useItem refuse a
 * fever item when no event could profit from it, and otherwise lengthen the item fever in every
 * running event with a partner. Both fevers are stored as times, so what is left is worked out
 * whenever it is asked for.
 */
#include "server/features/ScenarioEvent.h"

#include <algorithm>

#include "server/core/Calendar.h"
#include "server/features/Items.h"
#include "server/features/PresentBox.h"

namespace server {

namespace {

constexpr int kNone = -1;
constexpr int kEndingsOfAPartner = 2;
// Counted in seconds from the event's start, so this day need not match a calendar or game day.
constexpr Time kFirstDay = 24 * 60 * 60;
/// The open type of a partner whom the player may choose.
constexpr int kChoosable = 2;
/// Entered, without a partner yet; and with one.
constexpr int kNoPartnerYet = 0, kWithPartner = 1;
/// The fever that choosing the first partner starts, and how long it lasts; and the one that an item starts.
constexpr int kOpeningFever = 1;
constexpr Time kOpeningFeverSeconds = 2 * kSecondsPerHour;
constexpr int kItemFever = 2;
constexpr Time kItemFeverSeconds = kSecondsPerHour;
constexpr char kPartners[] = "event_chara/json/event_chara.json";

// A missing start counts as already begun, and a missing or zero end as no end. The end itself
// still belongs to the event.
bool isRunning(const Json& event, Time now) {
    const Time start = event.value("started_at", Time{0});
    const Time end = event.value("ended_at", Time{0});
    return now >= start && (end == 0 || now <= end);
}

/// Whether the player enters (or entered) on the event's first day.
bool isFirstDay(const Json& event, Time at) {
    return at < event.value("started_at", Time{0}) + kFirstDay;
}

// Declared early because eventStatus needs it, while the definition follows further down, after
// feverLeft.
int feverOf(const ScenarioEvents::Entry* entry, Time now);

Json eventStatus(Call& call) {
    const size_t partners = partnersOf(call).size();
    const ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(call.number(param::kEventMstId));
    // The partner goes out as -1 both before entering and before choosing; the entry flag tells
    // the two apart.
    const bool chosen = entry && entry->partner != ScenarioEvents::kNoPartner;
    const int feverId = feverOf(entry, call.now);
    // The time shown must belong to the fever named. With 60 minutes of item fever and 90 of the
    // opening one, the answer names the item's and 3600 seconds, although feverLeft gives 5400.
    // The item's id also proves that there is an entry, so it can be read here.
    const Time fever = feverId == kItemFever ? entry->itemFeverUntil - call.now : feverLeft(entry, call.now);
    return {{out::kEntryFlg, entry ? 1 : 0},
            {out::kCharaMstId, entry ? entry->partner : kNone},
            {out::kUserStatus, chosen ? kWithPartner : kNoPartnerYet},
            {out::kFeverTime, fever},
            {out::kFeverMstId, feverId},
            {out::kTotalEventP, 0},
            {out::kEventP, 0},
            {out::kRanking, kNone},
            {out::kFriendCount, 0},
            {out::kFriendCountMax, ScenarioEvents::kFriendLimit},
            {out::kClearCount, 0},
            {out::kMaxClearCount, partners * kEndingsOfAPartner},
            {out::kRouteType, 0},
            {out::kRankinFlg, 0}};
}

// Asks about the present moment, since the player may not have entered yet; eventEntryPresent asks
// about the time of entry instead.
Json eventTop(Call& call) {
    const Json& event = requestedEvent(call, kEventCommon);
    return {{out::kFirstEntryFlg, isFirstDay(event, call.now) ? 1 : 0},
            {out::kEntryChapterId, event.value("entry_chapter_id", kNone)},
            {out::kEntryTicketId, event.value("entry_ticket_id", kNone)},
            {out::kAppealId, event.value("entry_appeal_id", kNone)}};
}

Json eventSelectableChara(Call& call) {
    Json list = Json::array();
    for (const int id : partnersOf(call)) list.push_back({{out::kCharaMstId, id}, {out::kOpenType, kChoosable}});
    return {{out::kAppealId, requestedEvent(call, kEventCommon).value("entry_appeal_id", kNone)},
            {out::kCharaList, list}};
}

Json eventEntry(Call& call) {
    const Json& event = requestedEvent(call, kEventCommon);
    const int eventId = call.number(param::kEventMstId);
    require(isRunning(event, call.now), "イベントは開催されていません。");
    ScenarioEvents& events = call.state<ScenarioEvents>();
    // One entry per event: a second would send the gifts again, and find would never reach it.
    require(!events.find(eventId), "すでに参加しています。");
    const std::vector<int> gifts = event.value("entry_present_ids", std::vector<int>{});
    // All gifts are checked before the entry is made, so a bad one cannot leave the player entered
    // with only part of her gifts.
    for (const int gift : gifts) checkPresent(call, gift);

    events.entries.push_back({.eventId = eventId, .enteredAt = call.now});
    for (const int gift : gifts) sendPresent(call, gift);
    return Json::object();
}

// Only lists the gifts again from the master; eventEntry has already sent them.
Json eventEntryPresent(Call& call) {
    const Json& event = requestedEvent(call, kEventCommon);
    const ScenarioEvents::Entry& entry = enteredEvent(call);
    Json list = Json::array();
    for (const int gift : event.value("entry_present_ids", std::vector<int>{}))
        list.push_back({{out::kPresentItemId, gift}});
    // Goes by the stored time of entry, so the answer stays the same however late it is asked for.
    return {{out::kFirstEntryFlg, isFirstDay(event, entry.enteredAt) ? 1 : 0}, {out::kEntryPresentList, list}};
}

Json eventChangeChara(Call& call) {
    const int partner = call.number(param::kCharaMstId);
    const std::vector<int> partners = partnersOf(call);
    // Checked before anything changes, so a refused choice leaves the old partner in place.
    require(std::ranges::find(partners, partner) != partners.end(), "このお相手は選べません。");
    ScenarioEvents::Entry& entry = enteredEvent(call);
    // Must come before the partner is set, as it recognises the first choice by the missing
    // partner. Changing partners later keeps the old time and so does not start the opening fever
    // again.
    if (entry.partner == ScenarioEvents::kNoPartner) entry.chosenAt = call.now;
    entry.partner = partner;
    return Json::object();
}

// Unlike enteredEvent, this does not fail without an entry, so eventStoryStatus can answer with an
// empty list.
bool hasEntered(Call& call) {
    return call.state<ScenarioEvents>().find(call.number(param::kEventMstId)) != nullptr;
}

/// Where each partner's story stands, once the player has entered. A partner whom she has not yet met starts at the
/// beginning. Purchases and items ask for it whether she has entered or not.
Json eventStoryStatus(Call& call) {
    Json list = Json::array();
    if (hasEntered(call))
        for (const int id : partnersOf(call)) {
            // The same starting state for each partner; the status is text while the flags are
            // numbers.
            list.push_back({{out::kCharaMstId, id},
                            {out::kStoryStatus, "1"},
                            {out::kACompFlg, 0},
                            {out::kBCompFlg, 0},
                            {out::kEpilogFlg, 0},
                            {out::kLetterFlg, 0}});
        }
    return {{out::kCharaList, list}};
}

}  // namespace

const Json& requestedEvent(Call& call, const std::string& master) {
    const Json* event = call.masters.find(master, "event_id", call.number(param::kEventMstId), "event_list");
    require(event, "イベントが見つかりません。");
    return *event;
}

// Keeps the order of the master, and fails like requestedEvent when the event has no entry there.
std::vector<int> partnersOf(Call& call) {
    std::vector<int> ids;
    for (const Json& partner : requestedEvent(call, kPartners).at("chara_list")) ids.push_back(partner.at("chara_id"));
    return ids;
}

ScenarioEvents::Entry& enteredEvent(Call& call) {
    ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(call.number(param::kEventMstId));
    require(entry, "イベントに参加していません。");
    return *entry;
}

Time feverLeft(const ScenarioEvents::Entry* entry, Time now) {
    // Without a partner there is no fever, and the stored choice time of 0 means nothing yet.
    if (!entry || entry->partner == ScenarioEvents::kNoPartner) return 0;
    // The later end wins, and the zero keeps a finished fever from going negative. With a partner
    // chosen 30 minutes ago and no item used, 7200 - 1800 leaves 5400 seconds.
    return std::max({Time{0}, entry->itemFeverUntil - now, entry->chosenAt + kOpeningFeverSeconds - now});
}

namespace {

/// The fever that runs now, by its id.
int feverOf(const ScenarioEvents::Entry* entry, Time now) {
    if (feverLeft(entry, now) == 0) return -1;
    // The item's fever takes precedence while it runs, even if the opening one would last longer.
    return entry->itemFeverUntil > now ? kItemFever : kOpeningFever;
}

/// The running events in which the player has a partner, which a fever item sets alight.
std::vector<ScenarioEvents::Entry*> feverableEntries(Call& call) {
    std::vector<ScenarioEvents::Entry*> entries;
    for (ScenarioEvents::Entry& entry : call.state<ScenarioEvents>().entries) {
        const Json* event = call.masters.find(kEventCommon, "event_id", entry.eventId, "event_list");
        // An event that has left the master is skipped rather than failing the use of the item.
        if (event && isRunning(*event, call.now) && entry.partner != ScenarioEvents::kNoPartner)
            entries.push_back(&entry);
    }
    return entries;
}

bool isFeverItem(Call& call) {
    return itemMaster(call, call.number(param::kItemMstId)).at("lv1").get<ItemKind>() == ItemKind::Fever;
}

void checkFeverItem(Call& call) {
    // Runs before useItem, so a fever item that would light nothing is refused before it is used.
    // Other items pass untouched.
    if (isFeverItem(call)) require(!feverableEntries(call).empty(), "イベントに参加していません。", kCannotUse);
}

/// Each item adds an hour to a fever of its own, counted from now or from the end of the one that an item lit before.
void lightFever(Call& call, Json&) {
    if (!isFeverItem(call)) return;
    // One hour for each item used: a count of 2 gives 7200 seconds.
    const Time hours = kItemFeverSeconds * call.number(param::kItemCount);
    // Every feverable event gets the full time; it is not shared out. Two items used at 10:00
    // extend a fever ending at 10:30 to 12:30, while one that ended at 9:00 now runs until 12:00.
    for (ScenarioEvents::Entry* entry : feverableEntries(call))
        entry->itemFeverUntil = std::max(entry->itemFeverUntil, call.now) + hours;
}

}  // namespace

// Gives null when the player has not entered. The pointer leads into entries, so it must not be
// kept across adding one.
ScenarioEvents::Entry* ScenarioEvents::find(int eventId) {
    const auto found = std::ranges::find(entries, eventId, &Entry::eventId);
    return found == entries.end() ? nullptr : &*found;
}

/// A regular player entered the sample event two days ago with her own love, and its opening fever has a while to go.
void enterRegularPlayer(Call& call, Preset preset) {
    if (preset != Preset::Regular) return;
    constexpr int kSampleEvent = 1, kRegularPartner = 1;
    // A quarter of the two hours has passed, 1800 seconds, which leaves 5400 for a new regular
    // account.
    call.state<ScenarioEvents>().entries.push_back({.eventId = kSampleEvent,
                                                    .enteredAt = call.now - 2 * kSecondsPerDay,
                                                    .partner = kRegularPartner,
                                                    .chosenAt = call.now - kOpeningFeverSeconds / 4});
}

void addScenarioEventRules(Rules& rules) {
    rules.section<ScenarioEvents>();
    rules.onNewAccount(enterRegularPlayer);
    rules.action("eventStatus", eventStatus);
    rules.action("eventTop", eventTop);
    rules.action("eventSelectableChara", eventSelectableChara);
    rules.action("eventEntry", eventEntry);
    rules.action("eventEntryPresent", eventEntryPresent);
    rules.action("eventChangeChara", eventChangeChara);
    rules.action("eventStoryStatus", eventStoryStatus);
    // The check and the effect stand on either side of the action, and both look for the same
    // feverable entries.
    rules.before("useItem", checkFeverItem);
    rules.after("useItem", lightFever);
}

}  // namespace server
