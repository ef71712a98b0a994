/*
 * Keeps the presents that wait for a player, hands out what they hold and remembers the latest
 * receipts. Other features put presents in with sendPresent, which numbers each one, and the
 * player takes them out by receiving or deleting them. A receipt first selects and checks its
 * presents, then grants them one by one and moves each from the waiting rows to the history. An
 * avatar for which there is no room stays in the box while the others go on.
 */
#include "server/features/PresentBox.h"

#include "server/features/Items.h"
#include "server/features/Wardrobe.h"

namespace server {
namespace {

using Present = PresentBox::Present;

// The values that a request may send as its present type; selectedPresents refuses others.
enum Selection { kAll = 0, kListed = 1, kAvatars = 2, kExceptAvatars = 3 };
// Reported for each present in the answer, so one receipt can mix both outcomes.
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

// Both lists keep the order of their rows. The history carries no serial, as its entries can no
// longer be received or deleted.
Json listPresents(Call& call) {
    Json answer = {{out::kPresentList, Json::array()}, {out::kPresentHistory, Json::array()}};
    for (const Present* present : waitingPresents(call).all()) {
        answer[out::kPresentList].push_back({{out::kUserPresentId, present->serial},
                                             {out::kPresentId, present->presentId},
                                             {out::kAcceptLimit, 0},
                                             {out::kAddPresentTime, present->addedAt}});
    }
    for (const Present* present : receivedPresents(call).all()) {
        answer[out::kPresentHistory].push_back({{out::kPresentId, present->presentId},
                                                {out::kGetPresentTime, present->receivedAt},
                                                {out::kAddPresentTime, present->addedAt}});
    }
    return answer;
}

/// The presents that the request selects, newest first and at most twenty. Whatever could refuse the receipt is
/// checked here, before anything is received.
std::vector<Present> selectedPresents(Call& call) {
    const int type = call.number(param::kPresentType);
    if (type < kAll || type > kExceptAvatars) throw GameError::badRequest();
    std::set<int> listed;
    // Serials that are not in the box are ignored rather than refused, because the list only
    // filters the waiting presents.
    if (type == kListed) {
        for (const Json& entry : call.list(param::kPresentList))
            listed.insert(call.numberInEntry(entry, param::kUserPresentId));
    }

    const std::vector<const Present*> waiting = waitingPresents(call).all();
    // Copies, not pointers into the rows, because receivePresents erases from those rows while it
    // goes through the selection.
    std::vector<Present> selected;
    // Counts down from the end, where the newest are: with three waiting it visits 2, 1 and 0. An
    // empty box ends the loop at once, before any index is used.
    for (auto place = waiting.size(); place-- > 0 && selected.size() < kMostAtOnce;) {
        const Present& present = *waiting[place];
        if (type == kListed && !listed.contains(present.serial)) continue;
        if (type == kAvatars || type == kExceptAvatars) {
            // Type 2 keeps only avatars and type 3 only the rest.
            if (isAvatar(masterOf(call, present.presentId)) != (type == kAvatars)) continue;
        }
        // Only selected presents are checked, so one beyond the limit of twenty cannot make this
        // receipt fail on its item.
        checkPresent(call, present.presentId);
        selected.push_back(present);
    }
    return selected;
}

Json receivePresents(Call& call) {
    Json results = Json::array();
    for (Present present : selectedPresents(call)) {
        const Json& master = masterOf(call, present.presentId);
        // Asked anew for each present, after the earlier ones of this receipt have been granted.
        // Only avatars can be held back for want of room.
        const bool fits = !isAvatar(master) || hasRoomFor(call, master.at("item_id"));
        results.push_back({{out::kUserPresentId, present.serial},
                           {out::kItemMstId, master.at("item_id")},
                           {out::kItemCount, master.at("item_count")},
                           {out::kStatus, fits ? kReceived : kStorageFull}});
        if (!fits) continue;

        grantPresent(call, present.presentId);
        present.receivedAt = call.now;
        Rows<Present>& received = receivedPresents(call);
        // Drops the oldest receipt first, so the history stays at 100 entries.
        if (received.size() == kHistoryLength) received.eraseFirst();
        received.add(present);
        // The waiting row goes last, after the gift is granted and the receipt recorded.
        waitingPresents(call).erase(present.serial);
    }
    return {{out::kPresentList, results}};
}

Json deletePresent(Call& call) {
    // The number sent here is the player's serial, not the master id, so of two equal presents
    // only the chosen one goes.
    const int serial = call.number(param::kPresentId);
    require(waitingPresents(call).erase(serial), "プレゼントが見つかりません。");
    return Json::object();
}

}  // namespace

Rows<Present>& waitingPresents(Call& call) {
    return call.rows(PresentBox::kWaiting);
}

Rows<Present>& receivedPresents(Call& call) {
    return call.rows(PresentBox::kReceived);
}

// With several presents of the same master id, this stays true until the last of them has left the
// box.
bool isWaiting(Call& call, int presentId) {
    return std::ranges::any_of(waitingPresents(call).all(),
                               [presentId](const Present* present) { return present->presentId == presentId; });
}

void sendPresent(Call& call, int presentId) {
    // Counts up from 1 and is never lowered when presents leave, so a serial is not used again.
    const int serial = ++call.state<PresentBox>().lastSerial;
    // Looking the id up in the master makes an unknown present fail here instead of entering the
    // box.
    waitingPresents(call).add({serial, masterOf(call, presentId).at("id"), call.now});
}

void checkPresent(Call& call, int presentId) {
    const Json& master = masterOf(call, presentId);
    isAvatar(master) ? avatarMaster(call, master.at("item_id")) : itemMaster(call, master.at("item_id"));
}

void grantPresent(Call& call, int presentId) {
    const Json& master = masterOf(call, presentId);
    // The item count matters only for ordinary items; an avatar is given without one.
    isAvatar(master) ? giveAvatarItem(call, master.at("item_id"))
                     : giveItem(call, master.at("item_id"), master.at("item_count"));
}

void addPresentBoxRules(Rules& rules) {
    rules.section<PresentBox>();
    rules.rows<PresentBox>(PresentBox::kWaiting);
    rules.rows<PresentBox>(PresentBox::kReceived);
    rules.onNewAccount([](Call& call, Preset preset) {
        // A ticket, stamina, gacha points and an avatar.
        constexpr int kWaiting[] = {1, 2, 3, 6};
        if (preset != Preset::Regular) return;
        for (const int presentId : kWaiting) sendPresent(call, presentId);
    });
    rules.action("getPresent", listPresents);
    rules.action("setPresent", receivePresents);
    rules.action("deletePresent", deletePresent);
    // Replaces the 0 that the badge action puts under this key.
    rules.after("badge", [](Call& call, Json& answer) { answer[out::kPresent] = waitingPresents(call).size(); });
}

}  // namespace server
