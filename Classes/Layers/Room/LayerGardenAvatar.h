#pragma once

#include "Layers/Room/DressUpTab.h"

/// The dress-up tab of the garden, where a partner may stand beside the avatar.
class LayerGardenAvatar final : public DressUpTab {
public:
    static LayerGardenAvatar* create(LayerAvatarChange* screen) { return engine::make<LayerGardenAvatar>(screen); }
    explicit LayerGardenAvatar(LayerAvatarChange* screen) : DressUpTab(kGardenIndex, screen) {}

    bool changePrinceTo(int characterId) override { return getAvatarLayer()->changePrinceTo(characterId); }
};
