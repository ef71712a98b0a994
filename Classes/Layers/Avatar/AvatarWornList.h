#pragma once

#include <optional>
#include <vector>

#include "UtilClasses/UserConfig.h"

/// What an avatar wears. An avatar of a side reads its side's temporary worn list, and writes it only if it is the
/// avatar that saves the side's changes; one of no side, such as another player's, keeps its own.
class AvatarWornList {
public:
    AvatarWornList() = default;
    AvatarWornList(UserConfig::WearingAvatarType side, bool saves) : side_(side), saves_(saves) {}

    std::vector<int> items() const;
    void set(const std::vector<int>& items);
    bool contains(int itemId) const;
    /// Adds the item unless it is worn.
    void add(int itemId);
    /// False when it was not worn.
    bool forget(int itemId);

private:
    std::optional<UserConfig::WearingAvatarType> side_;
    bool saves_ = false;
    std::vector<int> own_;
};
