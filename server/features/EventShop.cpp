/*
 * Sells the epilogues of scenario events for points, and marks the owned ones in the answer to the
 * story status. A shop id leads through the avatar item to an entry in the epilogue master, and
 * the purchase then works on that same entry. The item ids in `EventEpilogues` are the record of
 * ownership: the purchase adds to them, and both the marking and the letter's countdown in the
 * event home depend on them.
 */
#include "server/features/EventShop.h"

#include "server/features/EventHome.h"
#include "server/features/EventStory.h"
#include "server/features/Keepsakes.h"
#include "server/features/PresentBox.h"
#include "server/features/Profile.h"
#include "server/features/ScenarioEvent.h"
#include "server/features/Wardrobe.h"

namespace server {
namespace {

constexpr char kEpilogues[] = "event_epilog/json/event_epilog.json";
constexpr int kNone = -1;

/// The event whose epilogue list holds `epilogue`.
const Json* eventOf(Call& call, const Json& epilogue) {
    for (const Json& event : call.masters.list(kEpilogues, "event_list")) {
        for (const Json& entry : event.at("chara_list")) {
            // Compares addresses, not contents, so `epilogue` must be a reference into the master
            // list, as `findEpilogue` gives; a copy would match no event.
            if (&entry == &epilogue) return &event;
        }
    }
    return nullptr;
}

bool isWithin(Time now, Time start, Time end) {
    // Both bounds are inclusive, and an end of 0 means that the period stays open.
    return start <= now && (end == 0 || now <= end);
}

/// The event's main sale or its second one, and the epilogue's own period.
bool isOnSale(Call& call, const Json& event, const Json& epilogue) {
    const auto time = [](const Json& entry, const char* key) { return entry.value(key, Time{0}); };
    const bool isMainSale = isWithin(call.now, time(event, "started_at"), time(event, "ended_at"));
    // Without the `contains` check, an event with no second sale would read as 0 to 0, which
    // `isWithin` takes as open without end.
    const bool isExtraSale =
        event.contains("ex_started_at") && isWithin(call.now, time(event, "ex_started_at"), time(event, "ex_ended_at"));
    return (isMainSale || isExtraSale) && isWithin(call.now, time(epilogue, "started_at"), time(epilogue, "ended_at"));
}

/// Whether the player has reached an end of her story with that partner.
bool hasEnded(Call& call, int eventId, int partner) {
    const std::set<std::string>& endings = eventStoryOf(call, eventId).endings;
    return std::ranges::any_of(endings, [&](const std::string& ending) {
        // An ending is the partner's id followed by one character for the route, so "12s" gives
        // "12" and does not count for partner 1.
        return ending.substr(0, ending.size() - 1) == std::to_string(partner);
    });
}

/// Marks each partner whose epilogue the player has bought.
void markBought(Call& call, Json& answer) {
    const int eventId = call.number(param::kEventMstId);
    if (!answer.contains(out::kCharaList)) return;
    for (Json& partner : answer[out::kCharaList]) {
        if (hasBoughtEpilogue(call, eventId, partner.value(out::kCharaMstId, kNone))) partner[out::kEpilogFlg] = 1;
    }
}

}  // namespace

const Json* findEpilogue(Call& call, int shopId) {
    // Null means that the shop id belongs to no avatar item, or to one that is not an epilogue.
    const Json* avatar = call.masters.find(kAvatarItemMaster, "shop_id", shopId);
    if (!avatar) return nullptr;
    for (const Json& event : call.masters.list(kEpilogues, "event_list")) {
        for (const Json& epilogue : event.at("chara_list")) {
            if (epilogue.value("item_id", kNone) == avatar->at("item_id")) return &epilogue;
        }
    }
    return nullptr;
}

bool hasBoughtEpilogue(Call& call, int eventId, int partner) {
    const Json* event = call.masters.find(kEpilogues, "event_id", eventId, "event_list");
    if (!event) return false;
    for (const Json& epilogue : event->at("chara_list")) {
        if (epilogue.value("chara_id", kNone) == partner)
            return call.state<EventEpilogues>().itemIds.contains(epilogue.at("item_id"));
    }
    return false;
}

Json buyEpilogue(Call& call, const Json& epilogue, int units) {
    constexpr int kPoints = 1;
    const int itemId = epilogue.at("item_id");
    if (units != 1 || call.number(param::kBuyType) != kPoints) throw GameError::badRequest();
    const Json* event = eventOf(call, epilogue);
    require(event && call.state<ScenarioEvents>().find(event->at("event_id")), "イベントに参加していません。");
    require(isOnSale(call, *event, epilogue), "このエピローグは販売されていません。");
    require(hasEnded(call, event->at("event_id"), epilogue.at("chara_id")),
            "エピローグはエンドを迎えたお相手のみ購入できます。");
    require(!call.state<EventEpilogues>().itemIds.contains(itemId), "このエピローグは購入済みです。");
    const int price = avatarMaster(call, itemId).value("point_price", 0);
    int& points = call.state<Profile>().points;
    // A missing price reads as 0 and is refused, so an epilogue without one cannot be had for
    // free.
    require(price > 0 && points >= price, "残高が足りません。");
    const int present = epilogue.value("present_id", kNone);
    // Checked before anything is paid, so that a present that fails here costs no points.
    if (present > 0) checkPresent(call, present);
    // Must come before the item id is inserted, since `letterLeft` gives -1 for a bought epilogue.
    // An end reached an hour ago leaves 82800 seconds; one not stamped yet is stamped by this call
    // and leaves the full day.
    const bool bringsLetter = letterLeft(call, event->at("event_id"), epilogue.at("chara_id")) >= 0;

    points -= price;
    call.state<EventEpilogues>().itemIds.insert(itemId);
    if (present > 0) sendPresent(call, present);
    if (const int letter = epilogue.value("letter_id", kNone); letter > 0 && bringsLetter) giveLetter(call, letter);
    if (const int story = epilogue.value("special_story_id", kNone); story > 0)
        call.state<Keepsakes>().specialStories.insert(story);
    return {{out::kItemCd, itemId}, {out::kItemCount, 1}};
}

void addEventShopRules(Rules& rules) {
    rules.section<EventEpilogues>();
    rules.after("eventStoryStatus", markBought);
}

}  // namespace server
