#include "server/features/EventHome.h"

#include <algorithm>

#include "server/core/Calendar.h"
#include "server/features/EventShop.h"
#include "server/features/EventStory.h"
#include "server/features/PresentBox.h"
#include "server/features/Profile.h"
#include "server/features/ScenarioEvent.h"
#include "server/features/Shop.h"
#include "server/features/social/Relations.h"

namespace server {
namespace {

constexpr int kNone = -1;
constexpr char kSetSales[] = "combinedsale/json/combinedsale.json";
constexpr char kClearBonuses[] = "event_bonus/json/clear_bonus.json";
constexpr char kEpilogues[] = "event_epilog/json/event_epilog.json";
/// An epilogue bought within this time of its end brings a letter.
constexpr Time kLetterSeconds = kSecondsPerDay;
/// The early-clear rewards, and how long after entering the first end must come for each.
constexpr std::pair<int, Time> kEarlyClearRewards[] = {{5, 3 * kSecondsPerDay}, {6, 7 * kSecondsPerDay}};
/// Appeals of epilogues are numbered after those of the sets.
constexpr int kEpilogueAppeals = 100;

int eventId(Call& call) {
    return call.number(param::kEventMstId);
}

EventHome::Event& homeOf(Call& call, int event) {
    return call.state<EventHome>().events[std::to_string(event)];
}

/// The player's story in that event, or null before she has one.
const EventStory::Event* storyOf(Call& call, int event) {
    const auto& events = call.state<EventStory>().events;
    const auto found = events.find(std::to_string(event));
    return found == events.end() ? nullptr : &found->second;
}

const std::set<std::string>& endingsOf(Call& call, int event) {
    static const std::set<std::string> kNoEndings;
    const EventStory::Event* story = storyOf(call, event);
    return story ? story->endings : kNoEndings;
}

/// The set of a set sale that holds `setId`.
const Json* findSet(Call& call, int setId) {
    for (const Json& sale : call.masters.list(kSetSales, "combinedsale_list"))
        for (const Json& set : sale.at("combinedsale_item_list"))
            if (set.value("set_id", kNone) == setId) return &set;
    return nullptr;
}

/// The event's recommended sets whose set the sales hold, each with its set.
std::vector<std::pair<const Json*, const Json*>> recommendedSets(Call& call) {
    std::vector<std::pair<const Json*, const Json*>> list;
    // Pointers into the master itself, not into a copy of its list.
    const Json& event = requestedEvent(call, kEventCommon);
    if (!event.contains("recommend_sets")) return list;
    for (const Json& entry : event.at("recommend_sets"))
        if (const Json* set = findSet(call, entry.at("set_id"))) list.emplace_back(&entry, set);
    return list;
}

/// When the player first reached each end of the event that is known; an end not stamped yet is stamped now.
const std::map<std::string, Time>& stampEndings(Call& call, int event) {
    EventHome::Event& home = homeOf(call, event);
    for (const std::string& ending : endingsOf(call, event)) home.endedAt.try_emplace(ending, call.now);
    return home.endedAt;
}

}  // namespace

Time letterLeft(Call& call, int event, int partner) {
    if (hasBoughtEpilogue(call, event, partner)) return kNone;
    Time latest = kNone;
    for (const auto& [ending, at] : stampEndings(call, event))
        if (ending.substr(0, ending.size() - 1) == std::to_string(partner)) latest = std::max(latest, at);
    if (latest == kNone || call.now - latest >= kLetterSeconds) return kNone;
    return latest + kLetterSeconds - call.now;
}

namespace {

Json eventMypage(Call& call) {
    requestedEvent(call, kEventCommon);
    const ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(eventId(call));
    Json appeals = Json::array();
    for (const auto& [entry, set] : recommendedSets(call))
        if (entry->value("appeal", 0) && !hasBoughtSet(call, set->at("item_id")))
            appeals.push_back(
                {{out::kSetId, set->at("set_id")}, {out::kEpilogItemId, kNone}, {out::kOrderNo, set->at("set_id")}});
    const Json* epilogues = call.masters.find(kEpilogues, "event_id", eventId(call), "event_list");
    if (entry && epilogues)
        for (const Json& epilogue : epilogues->at("chara_list"))
            if (letterLeft(call, eventId(call), epilogue.at("chara_id")) > 0)
                appeals.push_back({{out::kSetId, kNone},
                                   {out::kEpilogItemId, epilogue.at("item_id")},
                                   {out::kOrderNo, kEpilogueAppeals + epilogue.at("chara_id").get<int>()}});
    const EventStory::Event* story = storyOf(call, eventId(call));
    const bool hasStarted = story && entry && story->loves.contains(std::to_string(entry->partner));
    return {{out::kShopBalloonFlg, feverLeft(entry, call.now) > 0 ? 1 : 0},
            {out::kStoryBalloonText, entry && !hasStarted ? "物語を始めよう♪" : "-1"},
            {out::kStoryStatus, entry ? "1" : ""},
            {out::kBuyItemIds, appeals}};
}

Json eventMatchItem(Call& call) {
    const bool isFever = feverLeft(call.state<ScenarioEvents>().find(eventId(call)), call.now) > 0;
    Json list = Json::array();
    for (const auto& [entry, set] : recommendedSets(call))
        list.push_back({{out::kItemMstId, set->at("item_id")},
                        {out::kShopMstId, set->at("shop_id")},
                        {out::kMessage, entry->value("message", "")},
                        {out::kDiscountText, entry->value("discount_text", "")},
                        {out::kPurchaseFlg, hasBoughtSet(call, set->at("item_id")) ? 1 : 0},
                        {out::kFeverFlg, isFever && entry->value("fever", 0) ? 1 : 0}});
    return {{out::kRecommendList, list}};
}

/// The presents of a clear bonus, waiting in the box and received.
std::pair<bool, bool> bonusPresents(Call& call, const Json& bonus) {
    bool isWaiting = false, isReceived = false;
    const std::vector<const PresentBox::Present*> received = receivedPresents(call).all();
    for (const Json& present : bonus.at("present_list")) {
        const int id = present.at("present_id");
        isWaiting |= server::isWaiting(call, id);
        isReceived |= std::ranges::find(received, id, &PresentBox::Present::presentId) != received.end();
    }
    return {isWaiting, isReceived};
}

/// The early-clear rewards: earned once their present has come, and otherwise counting down until the first end.
Json eventSpecialItem(Call& call) {
    const Json* bonuses = call.masters.find(kClearBonuses, "event_id", eventId(call), "event_list");
    const ScenarioEvents::Entry* entry = call.state<ScenarioEvents>().find(eventId(call));
    Json list = Json::array();
    if (!bonuses || !entry) return {{out::kSpecialItemList, list}};
    for (const auto& [bonusId, within] : kEarlyClearRewards) {
        const auto bonus = std::ranges::find(bonuses->at("bonus_list"), bonusId,
                                             [](const Json& b) { return b.value("bonus_id", kNone); });
        if (bonus == bonuses->at("bonus_list").end()) continue;
        const auto [isWaiting, isReceived] = bonusPresents(call, *bonus);
        const bool isEarned = isWaiting || isReceived;
        const bool canEarn = !isEarned && endingsOf(call, eventId(call)).empty();
        const Time left = canEarn ? std::max<Time>(0, entry->enteredAt + within - call.now) : 0;
        list.push_back({{out::kSpecialItemType, bonusId},
                        {out::kLimitTime, left},
                        {out::kGreyOutFlg, !isEarned && left < 1 ? 1 : 0},
                        {out::kGetFlg, isEarned ? 1 : 0},
                        {out::kReceivePresentFlg, isReceived && !isWaiting ? 1 : 0}});
    }
    return {{out::kSpecialItemList, list}};
}

/// The event friends: the player's friends, as many as the event allows her.
std::vector<int> eventFriends(Call& call) {
    const EventStory::Event* story = storyOf(call, eventId(call));
    const std::size_t limit = ScenarioEvents::kFriendLimit + (story ? story->friendLimitRaise : 0);
    std::vector<int> ids;
    for (const Friends::Friend* friend_ : friendsOf(call).all())
        if (ids.size() < limit) ids.push_back(friend_->userId);
    return ids;
}

std::vector<std::string> codesOf(Call& call, const std::vector<int>& userIds) {
    std::vector<std::string> codes;
    for (const int id : userIds) codes.push_back(call.other(id).account.code());
    return codes;
}

/// Those who ask the player to be friends.
std::vector<int> requesters(Call& call) {
    std::vector<int> ids;
    for (const Friends::Request* request : requestsTo(call).all()) ids.push_back(request->userId);
    return ids;
}

std::vector<int> messageIds(Call& call) {
    std::vector<int> ids;
    for (const Messages::Message* message : historyOf(call).all())
        if (!message->isSent && !message->isGreeting) ids.push_back(message->id);
    return ids;
}

Json describeFriends(Call& call, const std::vector<int>& userIds) {
    Json list = Json::array();
    for (const int id : userIds) {
        Call other = call.other(id);
        list.push_back({{out::kFriendSearchCode, other.account.code()},
                        {out::kNickname, other.state<Profile>().nickname},
                        {out::kCharaMstId, other.state<Profile>().partner}});
    }
    return list;
}

/// What the home showed at the last visit counts as seen: the answer gives that, and takes this visit's lists.
Json eventGetHistory(Call& call) {
    enteredEvent(call);
    EventHome::Event& home = homeOf(call, eventId(call));
    Json answer = {{out::kListFriendSearchCodes, home.seenFriends},
                   {out::kApplyFriendSearchCodes, home.seenRequests},
                   {out::kFriendMessageIds, home.seenMessages}};
    home.seenFriends = codesOf(call, eventFriends(call));
    home.seenRequests = codesOf(call, requesters(call));
    home.seenMessages = messageIds(call);
    return answer;
}

Json eventFriendlist(Call& call) {
    enteredEvent(call);
    return {{out::kFriendList, describeFriends(call, eventFriends(call))}};
}

Json eventFriendapprovallist(Call& call) {
    enteredEvent(call);
    return {{out::kFriendList, describeFriends(call, requesters(call))}};
}

Json eventMessageme(Call& call) {
    enteredEvent(call);
    Json list = Json::array();
    for (const Messages::Message* message : historyOf(call).all())
        if (!message->isSent && !message->isGreeting)
            list.push_back({{out::kMessageId, message->id},
                            {out::kFriendSearchCode, call.other(message->with).account.code()},
                            {out::kMessage, message->text},
                            {out::kSentAt, message->sentAt}});
    return {{out::kMessageList, list}};
}

Json eventEpilog(Call& call) {
    requestedEvent(call, kEventCommon);
    Json list = Json::array();
    bool hasLetter = false;
    if (call.state<ScenarioEvents>().find(eventId(call)))
        for (const int partner : partnersOf(call)) {
            const Time left = letterLeft(call, eventId(call), partner);
            hasLetter |= left > 0;
            list.push_back({{out::kCharaMstId, partner}, {out::kLimitTime, left}});
        }
    return {{out::kLetterFlg, hasLetter ? 1 : 0}, {out::kCharaList, list}};
}

/// The score by which an event ranks its players (`Rules::score`).
std::string beautyKind(int event) {
    return "beauty " + std::to_string(event);
}

/// The player's own beauty in an event, or 0 before she has any.
int beautyIn(Call& player, int event) {
    const auto& events = player.state<EventStory>().events;
    const auto found = events.find(std::to_string(event));
    return found == events.end() ? 0 : found->second.beauty;
}

/// The event friends count in the status, within the limit that the ends have raised; and her place among every
/// player of the event by her own beauty, once she has some.
void addFriendCountAndRanking(Call& call, Json& answer) {
    if (!call.state<ScenarioEvents>().find(eventId(call))) return;
    answer[out::kFriendCount] = eventFriends(call).size();
    const int beauty = beautyIn(call, eventId(call));
    if (beauty <= 0) return;
    const int place = 1 + call.playersAbove(beautyKind(eventId(call)), beauty);
    constexpr int kRankIn = 3;
    answer[out::kRanking] = place;
    answer[out::kRankinFlg] = place <= kRankIn ? 1 : 0;
}

/// A regular player reached her first end with another partner on her second day, in time for both early-clear
/// rewards, which she has taken from her box; the end's letter has gone by.
void seedRegular(Call& call, Preset preset) {
    constexpr int kEvent = 1;
    constexpr int kRewardPresents[] = {66, 67};
    const auto& stories = call.state<EventStory>().events;
    const auto story = stories.find(std::to_string(kEvent));
    if (preset != Preset::Regular || story == stories.end() || story->second.endings.empty()) return;
    EventHome::Event& home = call.state<EventHome>().events[std::to_string(kEvent)];
    for (const std::string& ending : story->second.endings) home.endedAt[ending] = call.now - 2 * kLetterSeconds;
    PresentBox& box = call.state<PresentBox>();
    for (const int present : kRewardPresents) {
        checkPresent(call, present);
        receivedPresents(call).add({.serial = ++box.lastSerial,
                                    .presentId = present,
                                    .addedAt = call.now - 2 * kLetterSeconds,
                                    .receivedAt = call.now - kLetterSeconds});
    }
}

}  // namespace

void addEventHomeRules(Rules& rules) {
    rules.section<EventHome>();
    rules.onNewAccount(seedRegular);
    rules.action("eventMypage", eventMypage);
    rules.action("eventMatchItem", eventMatchItem);
    rules.action("eventSpecialItem", eventSpecialItem);
    rules.action("eventGetHistory", eventGetHistory);
    rules.action("eventFriendlist", eventFriendlist);
    rules.action("eventFriendapprovallist", eventFriendapprovallist);
    rules.action("eventMessageme", eventMessageme);
    rules.action("eventEpilog", eventEpilog);
    rules.after("eventStatus", addFriendCountAndRanking);
    rules.score<EventStory>([](const EventStory& stories) {
        Scores scores;
        for (const auto& [event, story] : stories.events)
            scores.emplace_back(beautyKind(std::stoi(event)), story.beauty);
        return scores;
    });
}

}  // namespace server
