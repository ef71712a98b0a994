#pragma once

#include "Layers/Gates/GateScreen.h"

/// Tells of a reward story that was won.
class LayerGetReward final : public GateScreen {
public:
    static constexpr Frame kCommonFrame = Frame::None;
    static LayerGetReward* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerGetReward>(&LayerGetReward::initWithParentScene, scene);
    }

    bool initWithParentScene(Navigator* scene);
};
