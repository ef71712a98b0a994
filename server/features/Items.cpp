/*
 * Keeps the player's stock of consumables and turns used ones into changes of the profile.
 * `giveItem` and `takeItem` are the ways into and out of the stock, and both go by item id. The
 * "useItem" action looks the item up in the master, takes the given count out of the stock and
 * then applies the effect that the item's "lv1" selects. A refusal at any of these steps leaves by
 * exception, so no answer is built for it.
 */
#include "server/features/Items.h"

#include "server/features/Profile.h"

namespace server {
namespace {

/// Raises a level that has a ceiling. The last item may overshoot, but none may be used for nothing.
void raise(int& level, int effect, int count, int ceiling) {
    // Counts all items but the last: at level 90 with a ceiling of 100 and an effect of 20, one
    // item passes (90 + 0 < 100) and ends at 100, while two are refused (90 + 20 is not below
    // 100).
    require(level + effect * (count - 1) < ceiling, "これ以上は使用できません。", kCannotUse);
    level = std::min(level + effect * count, ceiling);
}

// Kinds that go through `raise` can refuse the use; the plain additions have no ceiling here.
void applyEffect(Profile& profile, ItemKind kind, int effect, int count) {
    const int total = effect * count;
    switch (kind) {
        case ItemKind::StoryTicket: return raise(profile.tickets, effect, count, Profile::kMaxTickets);
        case ItemKind::Stamina: return raise(profile.stamina, effect, count, Profile::kMaxStamina);
        case ItemKind::LoveA: return raise(profile.loveA, effect, count, Profile::kMaxLove);
        case ItemKind::LoveB: return raise(profile.loveB, effect, count, Profile::kMaxLove);
        case ItemKind::LoveBoth: {
            // Only the lower value must have room; the higher is merely capped, so a full one does
            // not block the other. For equal values `std::minmax` still yields two different
            // pointers.
            const auto [lower, higher] =
                std::minmax({&profile.loveA, &profile.loveB}, [](int* a, int* b) { return *a < *b; });
            raise(*lower, effect, count, Profile::kMaxLove);
            *higher = std::min(*higher + total, Profile::kMaxLove);
            break;
        }
        case ItemKind::GachaPouch: profile.gachaPoints += total; break;
        case ItemKind::RoomStorage: profile.roomLimit += total; break;
        case ItemKind::GardenStorage: profile.gardenLimit += total; break;
        case ItemKind::Elegance:
            profile.elegance += total;
            profile.totalElegance += total;
            break;
        // The features that these belong to add their effect after "useItem".
        case ItemKind::LoginStamp:
        case ItemKind::Fever:
        case ItemKind::Campaign: break;
        default: throw GameError{kCannotUse, "このアイテムはここでは使用できません。"};
    }
}

Json listItems(Call& call) {
    Json list = Json::array();
    for (const auto& [id, count] : call.state<Items>().counts) {
        // `takeItem` leaves a used-up item in the map with a count of zero, so such entries are
        // passed over.
        if (count > 0) list.push_back({{out::kItemMstId, std::stoi(id)}, {out::kItemCount, count}});
    }
    return {{out::kItemList, list}};
}

Json useItem(Call& call) {
    const int itemId = call.number(param::kItemMstId);
    const int count = call.number(param::kItemCount);
    const Json& item = itemMaster(call, itemId);
    // Comes before the effect because it also refuses a count of zero or less, which `raise` would
    // let through.
    takeItem(call, itemId, count);
    applyEffect(call.state<Profile>(), item.at("lv1"), item.at("item_effect"), count);
    return {{out::kItemCd, itemId}, {out::kItemCount, call.state<Items>().count(itemId)}};
}

}  // namespace

int Items::count(int itemId) const {
    // A lookup with `find` adds no entry for an item never held.
    const auto held = counts.find(std::to_string(itemId));
    return held == counts.end() ? 0 : held->second;
}

const Json& itemMaster(Call& call, int itemId) {
    const Json* item = call.masters.find("item/json/item.json", "item_id", itemId);
    require(item, "アイテムが見つかりません。");
    return *item;
}

void giveItem(Call& call, int itemId, int count) {
    Profile& profile = call.state<Profile>();
    switch (itemMaster(call, itemId).at("lv1").get<ItemKind>()) {
        case ItemKind::Gold: profile.gold += count; break;
        case ItemKind::Points: profile.points += count; break;
        case ItemKind::GachaPoints: profile.gachaPoints += count; break;
        default: call.state<Items>().counts[std::to_string(itemId)] += count;
    }
}

void takeItem(Call& call, int itemId, int count) {
    Items& items = call.state<Items>();
    // Without the test for a positive count, -5 would pass the comparison and the subtraction
    // would add five items.
    require(count > 0 && items.count(itemId) >= count, "アイテムが足りません。", kCannotUse);
    items.counts[std::to_string(itemId)] -= count;
}

void addItemRules(Rules& rules) {
    rules.section<Items>();
    rules.onNewAccount([](Call& call, Preset preset) {
        constexpr int kTicket = 10, kTea = 20, kEtiquetteBook = 30;
        if (preset != Preset::Regular) return;
        for (const int itemId : {kTicket, kTea, kEtiquetteBook}) giveItem(call, itemId, 2);
    });
    rules.action("item", listItems);
    rules.action("useItem", useItem);
}

}  // namespace server
