#pragma once

#include "Models/Store/Record.h"

/// What the player's two avatars wear, and which partner stands in the garden. It is filled from "avatar" answers, by
/// way of the player record; the answer to "changeAvatar" has nothing to store.
class AvatarAPIModel final : public Ref {
public:
    static constexpr int kNoPrince = -1;

    void saveActionGetOwnedAvatar(const VariantMap& data);

    std::vector<int> getEquippedRoomAvatars() const { return roomItems_; }
    std::vector<int> getEquippedGardenAvatars() const { return gardenItems_; }
    std::vector<int> getSelectablePrinces() const { return selectablePrinces_; }

    /// The partner picked on the device and not yet saved, or else the one that the server has on record.
    int getCurrentPrince() const { return pickedPrince_ != kNoPrince ? pickedPrince_ : savedPrince_; }
    void setCurrentPrince(int characterId) { pickedPrince_ = characterId; }
    void resetCurrentPrince() { pickedPrince_ = kNoPrince; }

private:
    std::vector<int> roomItems_;
    std::vector<int> gardenItems_;
    std::vector<int> selectablePrinces_;
    int savedPrince_ = kNoPrince;
    int pickedPrince_ = kNoPrince;
};
