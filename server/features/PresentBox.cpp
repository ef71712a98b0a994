#include "server/features/PresentBox.h"

#include "server/features/Items.h"
#include "server/features/Wardrobe.h"

namespace server {
namespace {

using Present = PresentBox::Present;

enum Selection { kAll = 0, kListed = 1, kAvatars = 2, kExceptAvatars = 3 };
enum Outcome { kReceived = 1, kStorageFull = 2 };
constexpr std::size_t kMostAtOnce = 20;
constexpr std::size_t kHistoryLength = 100;

const Json& masterOf(Call& call, int presentId) {
    const Json* present = call.masters.find("present/json/present.json", "id", presentId);
    require(present, "プレゼントが見つかりません。");
    return *present;
}

bool isAvatar(const Json& master) {
    constexpr int kAvatarType = 2;
    return master.at("type") == kAvatarType;
}

Json listPresents(Call& call) {
    Json answer = {{"present_list", Json::array()}, {"present_history", Json::array()}};
    for (const Present& present : call.state<PresentBox>().waiting) {
        answer["present_list"].push_back({{"user_present_id", present.serial},
                                          {"present_id", present.presentId},
                                          {"accept_limit", 0},
                                          {"add_present_time", present.addedAt}});
    }
    for (const Present& present : call.state<PresentBox>().received) {
        answer["present_history"].push_back({{"present_id", present.presentId},
                                             {"get_present_time", present.receivedAt},
                                             {"add_present_time", present.addedAt}});
    }
    return answer;
}

/// The places in the box of the presents that the request selects, newest first and at most twenty. Whatever could
/// refuse the receipt is checked here, before anything is received.
std::vector<std::size_t> selectedPlaces(Call& call) {
    const int type = call.number("present_type");
    if (type < kAll || type > kExceptAvatars) throw GameError::badRequest();
    std::set<int> listed;
    if (type == kListed) {
        for (const Json& entry : call.list("present_list")) listed.insert(Call::toNumber(entry.at("user_present_id")));
    }

    const auto& waiting = call.state<PresentBox>().waiting;
    std::vector<std::size_t> places;
    for (auto place = waiting.size(); place-- > 0 && places.size() < kMostAtOnce;) {
        const Present& present = waiting[place];
        if (type == kListed && !listed.contains(present.serial)) continue;
        if (type == kAvatars || type == kExceptAvatars) {
            if (isAvatar(masterOf(call, present.presentId)) != (type == kAvatars)) continue;
        }
        checkPresent(call, present.presentId);
        places.push_back(place);
    }
    return places;
}

Json receivePresents(Call& call) {
    PresentBox& box = call.state<PresentBox>();
    Json results = Json::array();
    // From the back, so that taking one out leaves the places of the others.
    for (const std::size_t place : selectedPlaces(call)) {
        Present present = box.waiting[place];
        const Json& master = masterOf(call, present.presentId);
        const bool fits = !isAvatar(master) || hasRoomFor(call, master.at("item_id"));
        results.push_back({{"user_present_id", present.serial},
                           {"item_mst_id", master.at("item_id")},
                           {"item_count", master.at("item_count")},
                           {"status", fits ? kReceived : kStorageFull}});
        if (!fits) continue;

        grantPresent(call, present.presentId);
        present.receivedAt = call.now;
        if (box.received.size() == kHistoryLength) box.received.erase(box.received.begin());
        box.received.push_back(present);
        box.waiting.erase(box.waiting.begin() + place);
    }
    return {{"present_list", results}};
}

Json deletePresent(Call& call) {
    const int serial = call.number("present_id");
    const auto removed = std::erase_if(call.state<PresentBox>().waiting,
                                       [serial](const Present& present) { return present.serial == serial; });
    require(removed > 0, "プレゼントが見つかりません。");
    return Json::object();
}

}  // namespace

void sendPresent(Call& call, int presentId) {
    PresentBox& box = call.state<PresentBox>();
    box.waiting.push_back({++box.lastSerial, masterOf(call, presentId).at("id"), call.now});
}

void checkPresent(Call& call, int presentId) {
    const Json& master = masterOf(call, presentId);
    isAvatar(master) ? avatarMaster(call, master.at("item_id")) : itemMaster(call, master.at("item_id"));
}

void grantPresent(Call& call, int presentId) {
    const Json& master = masterOf(call, presentId);
    isAvatar(master) ? giveAvatarItem(call, master.at("item_id"))
                     : giveItem(call, master.at("item_id"), master.at("item_count"));
}

void addPresentBoxRules(Rules& rules) {
    rules.section<PresentBox>();
    rules.onNewAccount([](Call& call, Preset preset) {
        // A ticket, stamina, gacha points and an avatar.
        constexpr int kWaiting[] = {1, 2, 3, 6};
        if (preset != Preset::Regular) return;
        for (const int presentId : kWaiting) sendPresent(call, presentId);
    });
    rules.action("getPresent", listPresents, Rules::Kind::Reads);
    rules.action("setPresent", receivePresents);
    rules.action("deletePresent", deletePresent);
    rules.after("badge", [](Call& call, Json& answer) { answer["present"] = call.state<PresentBox>().waiting.size(); });
}

}  // namespace server
