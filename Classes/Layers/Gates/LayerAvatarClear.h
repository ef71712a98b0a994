/*
 * Declares a performance that is built from the scene alone: its factory takes no arguments, and
 * it adds no state.
 */
#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Celebrates a passed avatar trial.
class LayerAvatarClear final : public GatePerformance {
public:
    static LayerAvatarClear* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerAvatarClear>(&LayerAvatarClear::initWithParentScene, scene);
    }

    bool initWithParentScene(Navigator* scene);
};
