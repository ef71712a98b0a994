#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Announces an avatar trial.
class LayerEntryAvatarCheck final : public GatePerformance {
public:
    static LayerEntryAvatarCheck* createWithArguments(VariantMap arguments, SceneMain* scene) {
        return build<LayerEntryAvatarCheck>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, SceneMain* scene);
};
