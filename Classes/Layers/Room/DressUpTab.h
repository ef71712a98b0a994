#pragma once

#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Avatar/AvatarTab.h"
#include "Layers/Room/AvatarManager.h"

class LayerAvatarChange;
class LayerThumbnail;

/// A tab of the dress-up screen: one avatar, the plate that tells how full its storage is, and its closet.
class DressUpTab : public AvatarTab, public AvatarManager {
public:
    bool init() override;
    void update(float seconds) override;

    LayerThumbnail* getLayerThumbnail() const { return closet_; }
    void thumbnailClicked(int itemId) override;
    /// Throws away this side's unsaved changes.
    void resetAvatar();

protected:
    DressUpTab(int index, LayerAvatarChange* screen) : AvatarTab(index), screen_(screen) {}

    LayerAvatarChange* const screen_;

private:
    void avatarLayerClicked() override { storagePlate_->setVisible(!storagePlate_->isVisible()); }
    void switchButtonClicked() override;

    LayerThumbnail* closet_ = nullptr;
    Node* storagePlate_ = nullptr;
    avatar_parts::StorageLabel storage_;
};
