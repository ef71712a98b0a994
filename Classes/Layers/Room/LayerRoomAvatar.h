#pragma once

#include "Layers/Room/DressUpTab.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Models/Avatar/AvatarItemDBHelper.h"

/// The dress-up tab of the room. What both avatars wear changes in the garden too.
class LayerRoomAvatar final : public DressUpTab {
public:
    static LayerRoomAvatar* create(LayerAvatarChange* screen) { return engine::make<LayerRoomAvatar>(screen); }
    explicit LayerRoomAvatar(LayerAvatarChange* screen) : DressUpTab(kRoomIndex, screen) {}

    void thumbnailClicked(int itemId) override {
        DressUpTab::thumbnailClicked(itemId);
        if (AvatarItemDBHelper::willAffectGardenAvatar(itemId)) screen_->updateGardenAvtar(itemId);
    }
};
