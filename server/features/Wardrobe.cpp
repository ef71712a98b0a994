/*
 * Keeps the avatar items a player owns and the outfits of her room and garden avatars. Items come
 * in through giveAvatarItem, which raises the charm, and go out through deleteAvatar, which lowers
 * it again. An item's category gives its side, room, garden or both, and the side decides whose
 * place it takes up. What both avatars share has to stand in both outfits at once, which setUp,
 * changeAvatar and wearAvatarItem each see to.
 */
#include "server/features/Wardrobe.h"

#include "server/features/Gacha.h"
#include "server/features/Profile.h"

namespace server {
namespace {

/// A selection category's "lv1".
enum class Side { Both = 0, Garden = 1, Room = 2 };

constexpr int kStartingOutfit[] = {10101, 10201, 10301, 10401, 10501, 10601, 10801, 11001};

/// What owning the item adds to the player's charm.
int charmOf(Call& call, int itemId) {
    return avatarMaster(call, itemId).value("charm_value", 0);
}

// A category that is not found, or an lv1 other than 0, 1 or 2, counts as the room's, so that
// callers have just three cases to handle.
Side sideOf(Call& call, int itemId) {
    const Json* category = call.masters.find("avatar/json/category_selection.json", "category_selection_id",
                                             avatarMaster(call, itemId).at("category_selection_id"));
    const Side side = category ? category->at("lv1").get<Side>() : Side::Room;
    return side == Side::Both || side == Side::Garden ? side : Side::Room;
}

/// Shared items count as the room's.
int countStored(Call& call, bool inGarden) {
    // Of 3 room, 2 shared and 4 garden items, the room is counted as holding 5 and the garden 4.
    const auto isThere = [&](int itemId) { return (sideOf(call, itemId) == Side::Garden) == inGarden; };
    return static_cast<int>(std::ranges::count_if(call.state<Wardrobe>().owned, isThere));
}

/// The partners' own clothes come with the partner, and take no place.
std::set<int> partnerClothes(Call& call) {
    std::set<int> clothes;
    for (const Json& entry : call.masters.list("avatar/json/prince.json")) {
        // Flattening brings nested fields to one level, so ids are found at whatever depth they
        // lie; each number in an entry is taken for one.
        for (const Json& itemId : entry.flatten()) {
            if (itemId.is_number()) clothes.insert(itemId.get<int>());
        }
    }
    return clothes;
}

/// Whatever the tutorial's make-up step offers is the player's for the choosing.
bool isMakeUpOnOffer(Call& call, int itemId) {
    if (call.state<Profile>().isTutorialFinished) return false;
    return std::ranges::any_of(call.masters.list("tutorial/json/avatar_change.json", "tabs"),
                               [itemId](const Json& tab) {
                                   // Whole entries are compared, so an item matches only where
                                   // item_id is the sole field.
                                   return std::ranges::count(tab.at("items"), Json{{"item_id", itemId}}) > 0;
                               });
}

/// Bought or won by a regular player, and not worn.
constexpr int kRegularsCloset[] = {10204, 10509, 10701, 10902, 11002};

void setUp(Call& call, Preset preset) {
    Wardrobe& wardrobe = call.state<Wardrobe>();
    for (const int itemId : kStartingOutfit) {
        giveAvatarItem(call, itemId);
        // A shared item passes this test and the next, and so is worn by both avatars.
        if (sideOf(call, itemId) != Side::Garden) wardrobe.room.insert(itemId);
        if (sideOf(call, itemId) != Side::Room) wardrobe.garden.insert(itemId);
    }
    if (preset != Preset::Regular) return;
    for (const int itemId : kRegularsCloset) giveAvatarItem(call, itemId);
}

Json listAvatars(Call& call) {
    enum Wearer { kRoom = 0, kGarden = 1, kBoth = 2 };
    const Wardrobe& wardrobe = call.state<Wardrobe>();
    const Profile& profile = call.state<Profile>();

    Json items = Json::array();
    const auto add = [&](int itemId, bool isListed) {
        const bool inRoom = wardrobe.room.contains(itemId), inGarden = wardrobe.garden.contains(itemId);
        // The date is the item's place in this list, from 1 up; as owned grows at its end, an item
        // received later gets a higher number. One that nobody wears is sent with the room's type
        // and an equip flag of 0.
        items.push_back({{out::kItemMstId, itemId},
                         {out::kEquipFlg, int{inRoom || inGarden}},
                         {out::kAvatarType, !inGarden ? kRoom
                                            : inRoom  ? kBoth
                                                      : kGarden},
                         {out::kCountFlg, int{isListed}},
                         {out::kItemDate, items.size() + 1}});
    };
    for (const int itemId : wardrobe.owned) add(itemId, true);
    for (const int itemId : partnerClothes(call)) {
        if (!wardrobe.owns(itemId)) add(itemId, false);
    }

    Json partners = Json::array();
    if (profile.partner != kNoPartner) partners.push_back({{out::kCharaId, profile.partner}});
    return {{out::kHaveAvatarList, items},
            {out::kSelectableCharaList, partners},
            {out::kSelectedChara, wardrobe.gardenPartner},
            {out::kCharaMstId, profile.partner},
            {out::kRoomMax, profile.roomLimit},
            {out::kGardenMax, profile.gardenLimit}};
}

/// The characters whom the player may put in her garden, as "avatar" lists them.
bool isSelectable(Call& call, int character) {
    return character == call.state<Profile>().partner || call.state<Gacha>().met.contains(character);
}

Json changeAvatar(Call& call) {
    constexpr int kRoom = 1, kGarden = 2;
    const int type = call.number(param::kAvatarType);
    if (type != kRoom && type != kGarden) throw GameError::badRequest();
    Wardrobe& wardrobe = call.state<Wardrobe>();
    std::set<int>& changed = type == kRoom ? wardrobe.room : wardrobe.garden;
    std::set<int>& other = type == kRoom ? wardrobe.garden : wardrobe.room;
    const std::set<int> free = partnerClothes(call);
    std::vector<std::pair<int, Side>> outfit;
    for (const Json& entry : call.list(param::kItemList)) {
        if (!entry.is_object() || !entry.contains("item_mst_id")) throw GameError::badRequest();
        const int itemId = call.numberInEntry(entry, param::kItemMstId);
        // Partners' clothes and the make-up on offer may be put on without being owned. Nothing is
        // given yet, since a later entry may still be refused.
        require(wardrobe.owns(itemId) || free.contains(itemId) || isMakeUpOnOffer(call, itemId),
                "持っていないアバターは着られません。");
        outfit.emplace_back(itemId, sideOf(call, itemId));
    }
    std::vector<int> shared;
    // Gathered in a list of their own, because erasing from the set while looping over it would
    // invalidate the iterator.
    for (const int itemId : other) {
        if (sideOf(call, itemId) == Side::Both) shared.push_back(itemId);
    }
    const int partner = call.number(param::kCharaId, wardrobe.gardenPartner);
    // The present choice passes untested, so a request that names no character keeps it.
    require(partner == wardrobe.gardenPartner || isSelectable(call, partner), "このキャラクターは選べません。");

    // Only one outfit is sent, and what both avatars wear follows it.
    changed.clear();
    // If the room's new outfit has shared item X instead of Y, Y leaves the garden's outfit here
    // and X joins it below; the garden's own clothes stay.
    for (const int itemId : shared) other.erase(itemId);
    for (const auto& [itemId, side] : outfit) {
        // Make-up becomes the player's here, while partners' clothes are worn without entering
        // owned.
        if (isMakeUpOnOffer(call, itemId)) giveAvatarItem(call, itemId);
        changed.insert(itemId);
        if (side == Side::Both) other.insert(itemId);
    }
    wardrobe.gardenPartner = partner;
    return Json::object();
}

Json deleteAvatar(Call& call) {
    const int itemId = call.number(param::kItemMstId);
    Wardrobe& wardrobe = call.state<Wardrobe>();
    require(wardrobe.owns(itemId), "アバターが見つかりません。");
    // The outfits keep ids of their own, so a worn item thrown away would go on being worn.
    require(!wardrobe.room.contains(itemId) && !wardrobe.garden.contains(itemId), "着ているアバターは捨てられません。");
    std::erase(wardrobe.owned, itemId);
    // Owning gave the item's charm, so that buying and throwing away again and again would raise it without end.
    int& charm = call.state<Profile>().charm;
    charm = std::max(0, charm - charmOf(call, itemId));
    return Json::object();
}

}  // namespace

// Refuses an unknown id, so that callers can use the entry without a null test.
const Json& avatarMaster(Call& call, int itemId) {
    const Json* item = call.masters.find(kAvatarItemMaster, "item_id", itemId);
    require(item, "アバターが見つかりません。");
    return *item;
}

bool hasRoomFor(Call& call, int itemId) {
    const Profile& profile = call.state<Profile>();
    const bool inGarden = sideOf(call, itemId) == Side::Garden;
    // An item already owned needs no new place. With a limit of 100, 99 stored items leave room
    // for one more and 100 for none. giveAvatarItem does not ask this, so a caller that minds the
    // limit has to ask first.
    return call.state<Wardrobe>().owns(itemId) ||
           countStored(call, inGarden) < (inGarden ? profile.gardenLimit : profile.roomLimit);
}

void giveAvatarItem(Call& call, int itemId) {
    Wardrobe& wardrobe = call.state<Wardrobe>();
    if (wardrobe.owns(itemId)) return;
    // Added once for each item, as an owned one has returned above. The lookup comes before
    // push_back, so an unknown id is refused with nothing changed.
    call.state<Profile>().charm += charmOf(call, itemId);
    wardrobe.owned.push_back(itemId);
}

// Gives the item if need be, then puts it on in place of whatever was worn in the same category.
void wearAvatarItem(Call& call, int itemId) {
    giveAvatarItem(call, itemId);
    const Json& category = avatarMaster(call, itemId).at("category_selection_id");
    const auto isOfCategory = [&](int worn) {
        return avatarMaster(call, worn).at("category_selection_id") == category;
    };
    Wardrobe& wardrobe = call.state<Wardrobe>();
    for (const auto& [outfit, side] :
         {std::pair{&wardrobe.room, Side::Room}, std::pair{&wardrobe.garden, Side::Garden}}) {
        std::erase_if(*outfit, isOfCategory);
        // Skips an outfit only if the item belongs to the other side: a garden item stays out of
        // the room's, and a shared one goes into both.
        if (sideOf(call, itemId) != (side == Side::Room ? Side::Garden : Side::Room)) outfit->insert(itemId);
    }
}

void addWardrobeRules(Rules& rules) {
    rules.section<Wardrobe>();
    rules.onNewAccount(setUp);
    rules.action("avatar", listAvatars);
    rules.action("changeAvatar", changeAvatar);
    rules.action("deleteAvatar", deleteAvatar);
    rules.after("status", [](Call& call, Json& answer) {
        // These are the same counts that hasRoomFor holds against the limits.
        answer[out::kRoomAvatarCount] = countStored(call, false);
        answer[out::kGardenAvatarCount] = countStored(call, true);
    });
}

}  // namespace server
