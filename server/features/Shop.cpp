/*
 * Sells what the masters offer for points or gold, and lists the sales. buyItem takes a shop id,
 * looks for it in one kind of offer after another and hands the first match to that kind's way of
 * buying. A purchase of a set, an item or an avatar has two phases: first the checks of period,
 * price, balance and goods, then the payment and the delivery, so that a refusal comes before
 * anything is taken. The sets of both sales share BoughtSets, which the purchases fill and the
 * listings read, so that a set is sold once.
 */
#include "server/features/Shop.h"

#include "server/features/EventShop.h"
#include "server/features/Items.h"
#include "server/features/Keepsakes.h"
#include "server/features/PresentBox.h"
#include "server/features/Profile.h"
#include "server/features/Wardrobe.h"

namespace server {
namespace {

// Bounds the units before they are multiplied: 999 units at a price of 2 million come to
// 1,998,000,000, which still fits a 32-bit int.
constexpr int kMostAtOnce = 999;
// File stems: findItemOffer turns "other_item" into item/json/other_item.json, so a name has to
// match its file letter by letter. They are searched in this order, and an id that stands in two
// catalogues is sold from the earlier one.
constexpr const char* kCatalogues[] = {
    "avatar_storage_up_item", "change_partner_item", "event_other_item",    "event_parameter_up_item",
    "favorable_up_item",      "gacha_medal_item",    "gacha_point_up_item", "other_item",
    "parameter_up_item",      "stamina_recovert",    "story_ticket_list",
};

constexpr char kSetSaleMaster[] = "combinedsale/json/combinedsale.json";
constexpr char kBirthdayMaster[] = "birthdaysale/json/birthdaysale.json";

/// The catalogues nest their entries in several ways.
const Json* findOffer(const Json& node, int shopId) {
    if (!node.is_structured()) return nullptr;
    // An object with a shop_id ends the descent, match or not: nothing nested inside an offer is
    // looked at. An array has no keys, so it goes on to the loop below.
    if (node.contains("shop_id")) return node["shop_id"] == shopId ? &node : nullptr;
    // Looping over an object visits its values, so a catalogue keyed by name and a plain array are
    // walked alike.
    for (const Json& child : node) {
        if (const Json* offer = findOffer(child, shopId)) return offer;
    }
    return nullptr;
}

const Json* findItemOffer(Call& call, int shopId) {
    for (const std::string name : kCatalogues) {
        if (const Json* offer = findOffer(call.masters.file("item/json/" + name + ".json"), shopId)) return offer;
    }
    return nullptr;
}

/// What an offer costs, checked to be on sale and affordable, and taken only by `make`.
struct Payment {
    // A reference to the player's own points or gold, not a copy: make changes the profile itself,
    // and calling it twice would charge twice.
    int& balance;
    int amount;
    void make() const { balance -= amount; }
};

// Takes the currency from the request and refuses what cannot be paid, but leaves the balance
// alone. At 300 gold and 3 units, 900 gold are needed: a player with 1000 passes, and has 100 left
// once make has run.
Payment priceOf(Call& call, const Json& offer, int units) {
    constexpr int kPoints = 1, kGold = 2;
    const int currency = call.number(param::kBuyType);
    if (currency != kPoints && currency != kGold) throw GameError::badRequest();
    // An offer without a price in the chosen currency reads as 0 and is refused below, so one sold
    // for gold alone cannot be bought with points.
    const int price = offer.value(currency == kPoints ? "point_price" : "gold_price", 0);
    int& balance = currency == kPoints ? call.state<Profile>().points : call.state<Profile>().gold;
    require(price > 0 && call.isCurrent(offer), "この商品は販売されていません。");
    require(balance >= price * units, "残高が足りません。");
    return {balance, price * units};
}

/// The sale whose sets include the one of that item id, if any.
const Json* saleOfSet(Call& call, int itemId) {
    for (const Json& sale : call.masters.list(kSetSaleMaster, "combinedsale_list")) {
        for (const Json& set : sale.at("combinedsale_item_list")) {
            if (set.at("item_id") == itemId) return &sale;
        }
    }
    return nullptr;
}

/// Every sale and every set, so that the game forgets no state; an end of 0 is no end. A set may have a period of
/// its own within its sale's, and a time in which the game marks it as one to look at.
Json listSetSales(Call& call) {
    constexpr int kPurchased = 0, kOutOfSale = 1, kPurchasable = 2;
    constexpr Time kNoAppeal = -1;
    Json sales = Json::array();
    for (const Json& sale : call.masters.list(kSetSaleMaster, "combinedsale_list")) {
        const bool isOn = call.isCurrent(sale);
        // These also stand in for the dates of a set that names none of its own, so that the game
        // is shown the sale's period for it.
        const Time start = sale.value("start", Time{0}), end = sale.value("end", Time{0});
        Json sets = Json::array();
        for (const Json& set : sale.at("combinedsale_item_list")) {
            const bool isBought = call.state<BoughtSets>().itemIds.contains(set.at("item_id"));
            // Bought is tested first, so that a set stays purchased after its sale has ended.
            // Otherwise both periods must be running: a set still in its own period is out of sale
            // once the sale around it is over.
            sets.push_back({{out::kItemId, set.at("item_id")},
                            {out::kStatus, isBought                      ? kPurchased
                                           : isOn && call.isCurrent(set) ? kPurchasable
                                                                         : kOutOfSale},
                            {out::kStart, set.value("start", start)},
                            {out::kEnd, set.value("end", end)},
                            {out::kAppealStart, set.value("appeal_start", kNoAppeal)},
                            {out::kAppealEnd, set.value("appeal_end", kNoAppeal)},
                            {out::kAppealFile, set.value("appeal_file", "")}});
        }
        sales.push_back({{out::kCombinedsaleId, sale.at("combinedsale_id")},
                         {out::kStart, start},
                         {out::kEnd, end},
                         {out::kCombinedsaleItemList, sets}});
    }
    return {{out::kCombinedsaleList, sales}};
}

Json buySet(Call& call, const Json& set, int units) {
    const int itemId = set.at("item_id");
    if (units != 1) throw GameError::badRequest();
    require(!call.state<BoughtSets>().itemIds.contains(itemId), "このセットは購入済みです。");
    // The set was found by its shop id without the sale around it, whose period has to be checked
    // too; the set's own is checked by priceOf.
    const Json* sale = saleOfSet(call, itemId);
    require(sale && call.isCurrent(*sale), "このセットは販売されていません。");
    const Payment payment = priceOf(call, set, units);
    // Goes through all the presents before the set is recorded and paid for, so that a bad one
    // cannot stop the delivery halfway.
    for (const Json& present : set.at("present_list")) checkPresent(call, present.at("present_id"));

    call.state<BoughtSets>().itemIds.insert(itemId);
    payment.make();
    for (const Json& present : set.at("present_list")) sendPresent(call, present.at("present_id"));
    // The set itself is not added to the items; what it holds goes out as presents, hence the
    // count of 0.
    return {{out::kItemCd, itemId}, {out::kItemCount, 0}};
}

// A birthday sale's sets are sold once like those of the set sales. Its special story opens with the purchase, its
// letter arrives on the birthday, and a bonus content comes once both sets are bought.

enum class Content { SpecialStory = 1, Letter = 2, Present = 3 };

// A number outside 1 to 3 is still a legal value of the enum and simply equals none of its names.
Content kindOf(const Json& content) {
    return static_cast<Content>(content.at("item_detail_type").get<int>());
}

// Puts the birthday's two fields under the names "start" and "end", so that isCurrent can judge
// them like any other period.
bool isBirthday(Call& call, const Json& sale) {
    return call.isCurrent(
        {{"start", sale.value("birthday_start", Time{0})}, {"end", sale.value("birthday_end", Time{0})}});
}

// Reads the record as it stands, so a set just bought counts only after its insert. A sale without
// sets would count as complete.
bool ownsAll(Call& call, const Json& sale) {
    return std::ranges::all_of(sale.at("combinedsale_item_list"), [&](const Json& set) {
        return call.state<BoughtSets>().itemIds.contains(set.at("item_id"));
    });
}

/// The sale and set of that shop id, if it is a birthday set.
std::pair<const Json*, const Json*> findBirthdaySet(Call& call, int shopId) {
    for (const Json& sale : call.masters.list(kBirthdayMaster, "combinedsale_list")) {
        for (const Json& set : sale.at("combinedsale_item_list")) {
            // Either both pointers are set or both are null, so a caller needs to test only the
            // first.
            if (set.at("shop_id") == shopId) return {&sale, &set};
        }
    }
    return {nullptr, nullptr};
}

/// Gives what the sale's bought sets hold and the player has not had yet; the letter only on the birthday.
void deliverBirthday(Call& call, const Json& sale) {
    // Hands out letters alone; stories and presents go out with the purchase. It runs after a
    // purchase and at each listing, so that a letter still due is given at the next listing within
    // the birthday's period.
    for (const Json& set : sale.at("combinedsale_item_list")) {
        if (!call.state<BoughtSets>().itemIds.contains(set.at("item_id"))) continue;
        for (const Json& content : set.at("combinedsale_item_detail_list")) {
            if (kindOf(content) == Content::Letter && content.contains("letter_mst_id") && isBirthday(call, sale)) {
                giveLetter(call, content.at("letter_mst_id"));
            }
        }
    }
}

Json buyBirthdaySet(Call& call, const Json& sale, const Json& set, int units) {
    const int itemId = set.at("item_id");
    if (units != 1) throw GameError::badRequest();
    require(!call.state<BoughtSets>().itemIds.contains(itemId), "このセットは購入済みです。");
    // The period that counts here is the birthday's; priceOf then checks the set's own as well.
    require(isBirthday(call, sale), "このセットは販売されていません。");
    const Payment payment = priceOf(call, set, units);
    const auto presentOf = [](const Json& content) { return content.value("present_id", 0); };
    // Looks through all the sale's sets and not just this one, because the bonus sent below may
    // lie in another.
    for (const Json& other : sale.at("combinedsale_item_list")) {
        for (const Json& content : other.at("combinedsale_item_detail_list")) {
            if (presentOf(content) > 0) checkPresent(call, presentOf(content));
        }
    }

    // Has to come before ownsAll and deliverBirthday, which read this record: otherwise the
    // completing purchase would bring neither the bonus nor this set's letter.
    call.state<BoughtSets>().itemIds.insert(itemId);
    payment.make();
    for (const Json& content : set.at("combinedsale_item_detail_list")) {
        if (kindOf(content) == Content::SpecialStory) {
            call.state<Keepsakes>().specialStories.insert(content.at("special_story_mst_id").get<int>());
        }
        // A bonus is held back here even if it lies in the set being bought. Say set B holds it
        // and is bought first: B sends its other presents, and buying A later sends A's presents
        // and then B's bonus.
        if (kindOf(content) == Content::Present && presentOf(content) > 0 && !content.value("bonus_item_flg", 0)) {
            sendPresent(call, presentOf(content));
        }
    }
    // The bonus comes with whichever set completes the sale.
    if (ownsAll(call, sale)) {
        // A sale gets here once at most, since a set already bought is refused above and only the
        // last one missing completes the sale.
        for (const Json& other : sale.at("combinedsale_item_list")) {
            for (const Json& content : other.at("combinedsale_item_detail_list")) {
                if (content.value("bonus_item_flg", 0) && presentOf(content) > 0) sendPresent(call, presentOf(content));
            }
        }
    }
    deliverBirthday(call, sale);
    return {{out::kItemCd, itemId}, {out::kItemCount, 0}};
}

Json listBirthdaySales(Call& call) {
    constexpr int kPurchased = 0, kOnSale = 2;
    Json sales = Json::array();
    for (const Json& sale : call.masters.list(kBirthdayMaster, "combinedsale_list")) {
        // Comes before the letters are read, so that one given by this very call already shows as
        // received.
        deliverBirthday(call, sale);
        const auto& letters = call.state<Keepsakes>().letters;
        Json sets = Json::array();
        for (const Json& set : sale.at("combinedsale_item_list")) {
            const bool isBought = call.state<BoughtSets>().itemIds.contains(set.at("item_id"));
            Json contents = Json::array();
            for (const Json& content : set.at("combinedsale_item_detail_list")) {
                const int presentId = content.value("present_id", 0);
                // A bonus is due once all the sets are bought, any other content as soon as its
                // own set is.
                const bool isDelivered = content.value("bonus_item_flg", 0) ? ownsAll(call, sale) : isBought;
                const int letterId = content.value("letter_mst_id", 0);
                const bool hasLetter = std::ranges::count(letters, letterId, &std::pair<int, Time>::first) > 0;
                // A present's status turns 1 when it is due and no longer waiting; before the
                // purchase, while it waits, or without a present it is 0.
                contents.push_back(
                    {{out::kBirthdaysaleItemDetailId, content.at("combinedsale_item_detail_id")},
                     {out::kPresentStatus, int{isDelivered && presentId > 0 && !isWaiting(call, presentId)}},
                     {out::kBirthdaycardStatus, int{letterId > 0 && hasLetter}}});
            }
            sets.push_back({{out::kItemId, set.at("item_id")},
                            {out::kStatus, isBought ? kPurchased : kOnSale},
                            {out::kBirthdaysaleItemDetailList, contents}});
        }
        sales.push_back({{out::kBirthdaysaleId, sale.at("combinedsale_id")}, {out::kBirthdaysaleItemList, sets}});
    }
    return {{out::kBirthdaysaleList, sales}};
}

Json buyItem(Call& call) {
    const int shopId = call.number(param::kShopItemMstId);
    const int units = call.number(param::kItemCount, 1);
    if (shopId <= 0 || units < 1 || units > kMostAtOnce) throw GameError::badRequest();

    Json answer;
    // The order decides where an id is found if it stands in several places. The first hit ends
    // the search, even if that offer then proves to be out of its period.
    if (const Json* set = findOffer(call.masters.file(kSetSaleMaster), shopId)) {
        answer = buySet(call, *set, units);
    } else if (const auto [sale, birthdaySet] = findBirthdaySet(call, shopId); sale) {
        answer = buyBirthdaySet(call, *sale, *birthdaySet, units);
    } else if (const Json* epilogue = findEpilogue(call, shopId)) {
        answer = buyEpilogue(call, *epilogue, units);
    } else if (const Json* offer = findItemOffer(call, shopId)) {
        const int itemId = offer->at("item_id");
        const Payment payment = priceOf(call, *offer, units);
        // Looked up ahead of the payment, so that an id refused here costs nothing; the result
        // itself is not needed.
        itemMaster(call, itemId);
        payment.make();
        // Three units of an offer with an item_count of 5 give 15 items for three times the price.
        // The answer then carries the player's total and not the 15.
        giveItem(call, itemId, units * offer->value("item_count", 1));
        answer = {{out::kItemCd, itemId}, {out::kItemCount, call.state<Items>().count(itemId)}};
    } else {
        const Json* avatar = call.masters.find(kAvatarItemMaster, "shop_id", shopId);
        require(avatar, "この商品は販売されていません。");
        const int itemId = avatar->at("item_id");
        // Ownership needs a test of its own: hasRoomFor says yes to an item already owned, and
        // giveAvatarItem would then add nothing for the money.
        require(units == 1 && !call.state<Wardrobe>().owns(itemId), "このアバターはすでに持っています。");
        require(hasRoomFor(call, itemId), "アバターをこれ以上持てません。");
        priceOf(call, *avatar, units).make();
        giveAvatarItem(call, itemId);
        answer = {{out::kItemCd, itemId}, {out::kItemCount, 1}};
    }
    // Read after the branch has run, so that the balances sent have this purchase taken off.
    answer[out::kGold] = call.state<Profile>().gold;
    answer[out::kPoint] = call.state<Profile>().points;
    return answer;
}

/// With no other customers to count, the most charming items stand for the best sellers.
Json avatarRanking(Call& call) {
    constexpr int kTopSales = 1, kNewArrivals = 2;
    constexpr std::size_t kPlaces = 10;
    const int type = call.number(param::kCategoryType);
    if (type != kTopSales && type != kNewArrivals) throw GameError::badRequest();

    // Each category's items are numbered in the order of their arrival.
    std::multimap<int, int, std::greater<>> ranked;
    for (const Json& item : call.masters.list(kAvatarItemMaster)) {
        const int itemId = item.at("item_id");
        // Both periods must be running, the item's own and its time in the shop.
        const bool isOnShelf = call.isCurrent(item) && call.isCurrent(item, "shop_start", "shop_end");
        if (item.value("shop_id", 0) <= 0 || !isOnShelf) continue;
        // High keys come first, and equal ones keep the master's order. Among new arrivals the
        // last two digits are the key, so 10509 with its 9 stands ahead of 10204 with its 4.
        ranked.emplace(type == kTopSales ? item.value("charm_value", 0) : itemId % 100, itemId);
    }
    Json places = Json::array();
    for (const auto& [score, itemId] : ranked) {
        if (places.size() == kPlaces) break;
        places.push_back({{out::kItemId, itemId}, {out::kBuyItemFlg, int{call.state<Wardrobe>().owns(itemId)}}});
    }
    return {{out::kCategoryType, type}, {out::kAvatarList, places}};
}

}  // namespace

bool hasBoughtSet(Call& call, int itemId) {
    return call.state<BoughtSets>().itemIds.contains(itemId);
}

void addShopRules(Rules& rules) {
    rules.section<BoughtSets>();
    rules.onNewAccount([](Call& call, Preset preset) {
        // The trial set of the medal sale.
        constexpr int kMedalTrialSet = 71;
        // Goes into the record without payment or presents; from then on buySet refuses this set
        // as already bought.
        if (preset == Preset::Regular) call.state<BoughtSets>().itemIds.insert(kMedalTrialSet);
    });
    rules.action("avatarRanking", avatarRanking);
    rules.action("buyItem", buyItem);
    rules.action("combinedsaleList", listSetSales);
    rules.action("birthdaysaleList", listBirthdaySales);
}

}  // namespace server
