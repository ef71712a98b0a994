/*
 * Every read goes through `items` and every change through `set`, which pick the side's stored
 * list or the avatar's own. `add` and `forget` change a copy and write it back whole.
 */
#include "Layers/Avatar/AvatarWornList.h"

#include <algorithm>

std::vector<int> AvatarWornList::items() const {
    return side_ ? UserConfig::getInstance()->getTempWearingAvtarItems(*side_) : own_;
}

void AvatarWornList::set(const std::vector<int>& items) {
    if (!side_) {
        own_ = items;
    } else if (saves_) {
        // Without `saves_` the change is dropped, and `contains` answers as before.
        UserConfig::getInstance()->setTempWearingAvatarItems(items, *side_);
    }
}

bool AvatarWornList::contains(int itemId) const {
    return std::ranges::count(items(), itemId) > 0;
}

void AvatarWornList::add(int itemId) {
    if (std::vector<int> worn = items(); std::ranges::count(worn, itemId) == 0) {
        worn.push_back(itemId);
        set(worn);
    }
}

bool AvatarWornList::forget(int itemId) {
    std::vector<int> worn = items();
    const auto found = std::ranges::find(worn, itemId);
    if (found == worn.end()) return false;
    worn.erase(found);
    set(worn);
    return true;
}
