/*
 * Walks a player through the steps of an event's story with her partner and grants what the gates
 * and ends bring. The account keeps the name of the step and the route for each love; EventPath
 * looks that name up in the story master and moves it on. A completion goes through completeOnce,
 * which either repeats the saved answer or runs completeTicket or completeMission. These check
 * that the request names the current step, do its work and only then advance. The functions at the
 * end add story fields to the answers of other event actions, and restart a finished love.
 */
#include "server/features/EventStory.h"

#include <algorithm>
#include <optional>

#include "server/features/PresentBox.h"
#include "server/features/ScenarioEvent.h"
#include "server/features/Wardrobe.h"

namespace server {
namespace {

// Stands for a missing id in the answers. It equals EventMission::None, so a step without a
// "mission" reads as having none.
constexpr int kNone = -1;
constexpr char kStoryMaster[] = "event_story/json/event_story.json";
constexpr char kFirstGateBonus[] = "event_bonus/json/first_mission_bonus.json";
constexpr char kClearBonus[] = "event_bonus/json/clear_bonus.json";
constexpr char kAvatarMissions[] = "event_mission/json/event_avatar_mission.json";
constexpr char kOutOfStep[] = "ストーリーの進行状況が変わりました。";

int eventIdOf(const Call& call) {
    return call.number(param::kEventMstId);
}

/// The codes by which the game knows the event's missions.
enum class EventMission { None = -1, TurningPoint = 49, AvatarGate = 50, BeautyGate = 51 };

/// The clear bonuses: any end, and an end within some days of entering.
constexpr int kAnyEndBonus = 2;
// Pairs of bonus id and time limit in seconds. The limits overlap: an end two days after entering
// brings both, one after five days only the second.
constexpr std::array<std::pair<int, Time>, 2> kEarlyEndBonuses = {{{5, 3 * 24 * 60 * 60}, {6, 7 * 24 * 60 * 60}}};

/// The route of the turning point, by the letter that the game sends and the route type that it reads.
int routeTypeOf(const std::string& route) {
    enum RouteType { kUnset = 0, kSweet = 1, kPremier = 2 };
    return route == "s" ? kSweet : route == "p" ? kPremier : kUnset;
}

/// The player's way through the steps of the event's story with her partner.
class EventPath {
public:
    /// With the partner of the event that the call is about.
    explicit EventPath(Call& call) : EventPath(call, eventIdOf(call), chosenPartner(call)) {}
    // Binds the love stored in the account, so advance, restart and a chosen route change the
    // account directly.
    EventPath(Call& call, int eventId, int partner)
        : EventPath(call, eventId, partner, loveIn(call, eventId, partner)) {}
    /// On a copy of a love, so that reading it leaves the account as it was.
    EventPath(Call& call, int eventId, int partner, EventStory::Love& love)
        : master_(masterOf(call, eventId)), steps_(master_.at("steps")), partner_(partner), love_(love) {
        // A new love has an empty step name, which matches no step and so stands at the first. A
        // name that the master does not have falls back there too.
        const auto found = std::ranges::find_if(steps_, [&](const Json& step) { return step["name"] == love_.step; });
        place_ = found == steps_.end() ? 0 : static_cast<size_t>(found - steps_.begin());
    }

    static const Json& masterOf(Call& call, int eventId) {
        const Json* event = call.masters.find(kStoryMaster, "event_id", eventId, "event_list");
        require(event, "イベントが見つかりません。");
        return *event;
    }

    /// The player's love in that event, made when it is first asked for, and only for an event that there is.
    static EventStory::Love& loveIn(Call& call, int eventId, int partner) {
        // Comes first because the next line creates whatever it does not find; an unknown event id
        // would otherwise leave an empty event in the account.
        masterOf(call, eventId);
        return eventStoryOf(call, eventId).loves[std::to_string(partner)];
    }

    const Json& step() const { return steps_.at(place_); }
    EventStory::Love& love() const { return love_; }
    int partner() const { return partner_; }

    bool isTicket() const { return step().contains("ticket"); }
    EventMission mission() const { return static_cast<EventMission>(step().value("mission", kNone)); }
    // An end is a step with neither a ticket nor a mission.
    bool isOver() const { return !isTicket() && mission() == EventMission::None; }

    int chapterId() const { return master_.at("first_chapter").get<int>() + partner_; }
    int ticketId() const { return isTicket() ? ticketIdAt(place_) : kNone; }
    /// The ticket read last before a mission, which the event's home shows the gate by.
    int ticketBefore() const {
        // The test reads the place before lowering it, so the search starts one step back,
        // includes step 0 and never indexes with a wrapped unsigned value.
        for (size_t place = place_; place-- > 0;)
            if (steps_.at(place).contains("ticket")) return ticketIdAt(place);
        return kNone;
    }
    // Partner 4 at a mission step numbered 3 gives 5000 + 400 + 3 = 5403. The "number" is read
    // only for a mission step.
    int missionId() const {
        constexpr int kMissionBase = 5000, kOfAPartner = 100;
        return mission() == EventMission::None ? kNone
                                               : kMissionBase + kOfAPartner * partner_ + step().at("number").get<int>();
    }
    int requiredBeauty() const { return step().value("beauty", kNone); }
    const Json& master() const { return master_; }

    /// Moves to the next step that lies on the chosen route.
    void advance() {
        // Steps without a route lie on both ways; a step of the other route is passed over. With
        // "s" chosen, a "p" step is skipped. While no route is chosen, steps that have one are
        // skipped, so the turning point must set it before this runs. At the last step the place
        // stays.
        while (place_ + 1 < steps_.size()) {
            ++place_;
            const std::string route = step().value("route", "");
            if (route.empty() || route == love_.route) break;
        }
        love_.step = step().at("name");
    }
    void restart() {
        // Clears the route with the step, so the turning point is decided again. The empty name
        // agrees with place 0, as in the constructor.
        love_ = {};
        place_ = 0;
    }

    /// The picture of the partner on the event's home: the episode, or the route once it is chosen.
    std::string stage() const {
        // The route shows only at an end or on a step that belongs to a route; just after the
        // choice, a shared step still shows its episode. Episodes above 3 show as "3".
        if (!love_.route.empty() && (isOver() || step().contains("route"))) return love_.route == "s" ? "a" : "b";
        return std::to_string(std::min(step().value("episode", 1), 3));
    }

private:
    static int chosenPartner(Call& call) {
        const ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(eventIdOf(call));
        require(entry, "イベントに参加していません。");
        require(entry->partner != ScenarioEvents::kNoPartner, "お相手が決まっていません。");
        return entry->partner;
    }
    int ticketIdAt(size_t place) const {
        constexpr int kTicketsOfAChapter = 100;
        // Chapter 14 and ticket 3 give 1403.
        return chapterId() * kTicketsOfAChapter + steps_.at(place).at("ticket").get<int>();
    }

    const Json& master_;
    const Json& steps_;
    int partner_;
    // A reference, so even a const path can change the love; passTurningPoint relies on this. The
    // love must outlive the path. It stays in place when other loves are added, since std::map
    // does not move its elements.
    EventStory::Love& love_;
    size_t place_ = 0;
};

EventStory::Event& eventOf(Call& call) {
    return eventStoryOf(call, eventIdOf(call));
}

/// What the game reads of the next stop: a mission with what its screen needs, or none.
Json missionKeys(Call& call, const EventPath& path) {
    const EventMission mission = path.mission();
    // The flag belongs to the event and not to the love, so the gate counts as the first only
    // until it is passed with one partner.
    const bool isFirstBeautyGate = mission == EventMission::BeautyGate && !eventOf(call).hasClearedBeautyGate;
    return {{out::kMissionGroupCd, mission},
            {out::kMissionMstId, path.missionId()},
            {out::kRequiredBParameter, path.requiredBeauty()},
            {out::kFirstParameterMissionFlg, int{isFirstBeautyGate}},
            {out::kAppealId,
             mission == EventMission::TurningPoint ? path.master().value("turning_point_appeal", kNone) : kNone}};
}

Json eventNextchapter(Call& call) {
    return {{out::kChapterMstId, EventPath(call).chapterId()}, {out::kNextChapterList, Json::array()}};
}

Json eventNextticket(Call& call) {
    const EventPath path(call);
    Json answer = missionKeys(call, path);
    // A ticket step gives its own ticket, an end gives none, and a mission gives the last ticket
    // before it.
    answer[out::kTicketMstId] = path.isTicket() ? path.ticketId() : path.isOver() ? kNone : path.ticketBefore();
    return answer;
}

/// A special item of the answer, whose presents have gone to the box.
Json grantBonus(Call& call, int bonusId, const Json& presents) {
    Json list = Json::array();
    for (const Json& present : presents) {
        sendPresent(call, present.at("present_id"));
        list.push_back({{out::kPresentMstId, present.at("present_id")}});
    }
    return {{out::kSpecialItemId, bonusId}, {out::kPresentList, list}};
}

// Runs over the whole list before grantBonus sends the first present, so that a refusal does not
// come halfway through the gifts.
void checkBonus(Call& call, const Json& presents) {
    for (const Json& present : presents) checkPresent(call, present.at("present_id"));
}

/// The clear bonuses that an end brings now: the first time for this end, and early in the event.
std::vector<const Json*> endBonuses(Call& call, const std::string& ending) {
    const EventStory::Event& event = eventOf(call);
    const int eventId = eventIdOf(call);
    const Json* master = call.masters.find(kClearBonus, "event_id", eventId, "event_list");
    // Must run before the end is recorded, since a recorded end brings nothing more.
    if (!master || event.endings.contains(ending)) return {};
    const auto bonus = [&](int id) -> const Json* {
        const auto& list = master->at("bonus_list");
        const auto found = std::ranges::find_if(list, [id](const Json& entry) { return entry["bonus_id"] == id; });
        return found == list.end() ? nullptr : &*found;
    };
    std::vector<const Json*> bonuses = {bonus(kAnyEndBonus)};
    // The entry is there, because building the path that led here has already required it.
    const Time enteredAt = call.state<ScenarioEvents>().find(eventId)->enteredAt;
    // The early bonuses belong to the first end in the event. Reaching it on day two brings
    // bonuses 2, 5 and 6; a different end later brings only 2.
    if (event.endings.empty())
        for (const auto& [id, within] : kEarlyEndBonuses)
            if (call.now - enteredAt <= within) bonuses.push_back(bonus(id));
    // Removes the bonuses that the master does not list for this event.
    std::erase(bonuses, nullptr);
    return bonuses;
}

/// The partner's gift at the Premier END, the first time, as a bonus of one present.
std::optional<Json> premierGift(Call& call, const EventPath& path, const std::string& ending) {
    const Json* gift = path.master().contains("premier_gift") ? &path.master().at("premier_gift") : nullptr;
    const std::string partner = std::to_string(path.partner());
    if (path.love().route != "p" || eventOf(call).endings.contains(ending) || !gift ||
        !gift->at("present_ids").contains(partner))
        return std::nullopt;
    // Has the same shape as a clear bonus of the master, so reachEnd can check and grant both in
    // the same loops.
    return Json{{"bonus_id", gift->at("bonus_id")},
                {"present_list", {{{"present_id", gift->at("present_ids").at(partner)}}}}};
}

/// Records the end that the path has come to, and grants what it brings.
void reachEnd(Call& call, const EventPath& path, Json& answer) {
    // Expects a path that has already advanced to its end. Partner 4 on the Premier route makes
    // the ending "4p".
    EventStory::Event& event = eventOf(call);
    const std::string ending = std::to_string(path.partner()) + path.love().route;
    std::vector<Json> bonuses;
    for (const Json* bonus : endBonuses(call, ending)) bonuses.push_back(*bonus);
    if (const auto gift = premierGift(call, path, ending)) bonuses.push_back(*gift);
    // Checks the presents of all bonuses before the first bonus is granted.
    for (const Json& bonus : bonuses) checkBonus(call, bonus.at("present_list"));

    const bool isNew = !event.endings.contains(ending);
    // An end reached again sets this to 0, so eventStoryEnding reports no raise and the total
    // stays as it was.
    event.lastFriendRaise = isNew ? path.master().value("friend_limit_raise", 0) : 0;
    event.friendLimitRaise += event.lastFriendRaise;
    constexpr int kEpilogueAppeals = 5000;
    event.lastAppeal = kEpilogueAppeals + path.partner();
    for (const Json& bonus : bonuses)
        answer[out::kSpecialItemList].push_back(grantBonus(call, bonus.at("bonus_id"), bonus.at("present_list")));
    // Recorded last, because the bonuses, the gift and the friend raise take its absence to mean
    // the first time.
    event.endings.insert(ending);
}

Json completeTicket(Call& call) {
    EventPath path(call);
    require(path.isTicket() && call.number(param::kTicketMstId) == path.ticketId(), kOutOfStep);
    // Refers to the step in the master and not to the path's place, so it still means the ticket
    // just read after the path advances.
    const Json& read = path.step();
    Json answer = {{out::kChapterOrderNo, read.at("episode")},
                   {out::kTicketOrderNo, read.at("order")},
                   {out::kLastTicketOrderNo, read.at("tickets")},
                   {out::kSpecialItemList, Json::array()}};
    path.advance();
    if (path.isOver()) reachEnd(call, path, answer);
    // Describes the step after the ticket. If that is a mission or an end, the next ticket id
    // below is -1.
    answer.update(missionKeys(call, path));
    answer[out::kNextTicketId] = path.ticketId();
    return answer;
}

void passBeautyGate(Call& call, const EventPath& path, Json& answer) {
    EventStory::Event& event = eventOf(call);
    require(event.totalBeauty >= path.requiredBeauty(), "総合ビューティーが足りません。");
    // The beauty is asked for at each passing, but the bonus comes once per event, whichever
    // partner it was with.
    if (event.hasClearedBeautyGate) return;
    const Json* bonus = call.masters.find(kFirstGateBonus, "event_id", eventIdOf(call), "event_list");
    if (bonus) {
        checkBonus(call, bonus->at("present_list"));
        answer[out::kSpecialItemList].push_back(grantBonus(call, bonus->at("bonus_id"), bonus->at("present_list")));
    }
    event.hasClearedBeautyGate = true;
}

void passAvatarGate(Call& call, const EventPath& path) {
    const Json* mission = call.masters.find(kAvatarMissions, "mission_id", path.missionId());
    require(mission, "ミッションが見つかりません。");
    const int item = mission->at("item_id");
    const Wardrobe& wardrobe = call.state<Wardrobe>();
    require(wardrobe.room.contains(item) || wardrobe.garden.contains(item), "指定のアバターを着ていません。");
}

void passTurningPoint(Call& call, const EventPath& path) {
    const std::string route = call.text(param::kRouteType);
    if (route != "s" && route != "p") throw GameError::badRequest();
    // Premier asks for the player's own beauty, without what items add; Sweet asks for nothing.
    require(route == "s" || eventOf(call).beauty >= path.requiredBeauty(), "自分ビューティーが足りません。");
    // Set before completeMission advances, which needs the route to pick the next step.
    path.love().route = route;
}

Json completeMission(Call& call) {
    EventPath path(call);
    require(path.mission() != EventMission::None && call.number(param::kMissionMstId) == path.missionId(), kOutOfStep);
    // Always there, since a missing list would leave the game showing the rewards of the last one.
    Json answer = {{out::kSpecialItemList, Json::array()}};
    // A gate that is not met throws, so the path advances only past one that is.
    switch (path.mission()) {
        case EventMission::BeautyGate: passBeautyGate(call, path, answer); break;
        case EventMission::AvatarGate: passAvatarGate(call, path); break;
        case EventMission::TurningPoint: passTurningPoint(call, path); break;
        case EventMission::None: break;
    }
    path.advance();
    return answer;
}

/// Completes the step, or repeats the answer if this is the one that was completed last.
Json completeOnce(Call& call, const protocol::Key& key, Json (*complete)(Call&)) {
    // After ticket 1403 the path stands further on, so a second request for 1403 gets the saved
    // answer. The current step is compared first because a restarted story can come to its last
    // completed ticket again, which must then run anew. An id that is neither goes to the
    // completion, which refuses it.
    const EventPath path(call);
    EventStory::Event& event = eventOf(call);
    const std::string completion = std::string(key.name) + " " + std::to_string(call.number(key));
    const int current = path.isTicket() ? path.ticketId() : path.missionId();
    if (call.number(key) == current || event.lastCompleted != completion) {
        // Saved only when the completion returns; one that throws leaves the earlier completion
        // and its answer.
        event.lastAnswer = complete(call);
        event.lastCompleted = completion;
    }
    return event.lastAnswer;
}

Json eventStoryEnding(Call& call) {
    // Refuses an unknown event before eventOf would create an entry for it.
    EventPath::masterOf(call, eventIdOf(call));
    const EventStory::Event& event = eventOf(call);
    return {{out::kAddFriendCount, event.lastFriendRaise}, {out::kAppealId, event.lastAppeal}};
}

// The added fields depend on this instead of on a refusal, so an event without a story keeps its
// answer unchanged.
bool hasStory(Call& call) {
    return call.state<ScenarioEvents>().find(eventIdOf(call)) &&
           call.masters.find(kStoryMaster, "event_id", eventIdOf(call), "event_list");
}

bool hasPartner(Call& call) {
    return hasStory(call) && call.state<ScenarioEvents>().find(eventIdOf(call))->partner != ScenarioEvents::kNoPartner;
}

void addToStatus(Call& call, Json& answer) {
    if (!hasStory(call)) return;
    const EventStory::Event& event = eventOf(call);
    answer[out::kEventP] = event.beauty;
    answer[out::kTotalEventP] = event.totalBeauty;
    answer[out::kClearCount] = event.endings.size();
    // Adds to the limit already in the answer: 20 there and a raise of 5 give 25.
    answer[out::kFriendCountMax] = answer.value(out::kFriendCountMax, 0) + event.friendLimitRaise;
    if (hasPartner(call)) answer[out::kRouteType] = routeTypeOf(EventPath(call).love().route);
}

void addToStoryStatus(Call& call, Json& answer) {
    if (!hasStory(call)) return;
    const EventStory::Event& event = eventOf(call);
    for (Json& partner : answer[out::kCharaList]) {
        const int id = partner.at(out::kCharaMstId);
        partner[out::kACompFlg] = int{event.endings.contains(std::to_string(id) + "s")};
        partner[out::kBCompFlg] = int{event.endings.contains(std::to_string(id) + "p")};
        const auto found = event.loves.find(std::to_string(id));
        // A copy, or an empty love for a partner not yet met, so looking at the list creates no
        // loves in the account.
        EventStory::Love love = found == event.loves.end() ? EventStory::Love{} : found->second;
        partner[out::kStoryStatus] = EventPath(call, eventIdOf(call), id, love).stage();
    }
}

void addToMyPage(Call& call, Json& answer) {
    if (hasPartner(call)) answer[out::kStoryStatus] = EventPath(call).stage();
}

/// A partner whose story is over is met anew.
void meetAgain(Call& call, Json&) {
    if (!hasPartner(call)) return;
    EventPath path(call);
    // Only the love is cleared. The ends stay recorded, so reaching the same one again brings no
    // second bonus.
    if (path.isOver()) path.restart();
}

/// A regular player waits at her partner's beauty gate, 300 short of it, and has reached an end with another.
void seedRegular(Call& call, Preset preset) {
    constexpr int kEvent = 1;
    const ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(kEvent);
    if (preset != Preset::Regular || !entry || entry->partner == ScenarioEvents::kNoPartner) return;
    EventPath path(call, kEvent, entry->partner);
    while (path.mission() != EventMission::BeautyGate && !path.isOver()) path.advance();
    EventStory::Event& event = eventStoryOf(call, kEvent);
    event.beauty = 900;
    // A gate that asks for 2000 leaves her at 1700.
    event.totalBeauty = path.requiredBeauty() - 300;
    // Differs from the current partner in either case, so the finished love does not overwrite the
    // one just placed at the gate.
    const int other = entry->partner == 7 ? 4 : 7;
    event.loves[std::to_string(other)] = {.step = "over", .route = "s"};
    event.endings.insert(std::to_string(other) + "s");
}

}  // namespace

// Takes any id without asking the master, so an id from a request needs its check before this.
EventStory::Event& eventStoryOf(Call& call, int eventId) {
    return call.state<EventStory>().events[std::to_string(eventId)];
}

void addEventStoryRules(Rules& rules) {
    rules.section<EventStory>();
    // Seeds nothing unless the account already has its scenario event entry with a partner.
    rules.onNewAccount(seedRegular);
    rules.action("eventNextchapter", eventNextchapter);
    rules.action("eventNextticket", eventNextticket);
    rules.action("eventCompleteticket",
                 [](Call& call) { return completeOnce(call, param::kTicketMstId, completeTicket); });
    rules.action("eventCompletemission",
                 [](Call& call) { return completeOnce(call, param::kMissionMstId, completeMission); });
    rules.action("eventStoryEnding", eventStoryEnding);
    rules.after("eventStatus", addToStatus);
    rules.after("eventStoryStatus", addToStoryStatus);
    rules.after("eventMypage", addToMyPage);
    rules.after("eventChangeChara", meetAgain);
}

}  // namespace server
