#pragma once

#include "Layers/Friend/FriendTableScreen.h"

/// The players on the player's black list; each row can lift its entry.
class LayerBlackList final : public FriendTableScreen {
public:
    static LayerBlackList* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerBlackList>(&LayerBlackList::initWithParentScene, scene);
    }

private:
    bool initWithParentScene(Navigator* scene);
};
