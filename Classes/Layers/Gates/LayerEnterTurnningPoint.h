#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Announces the turning point.
class LayerEnterTurnningPoint final : public GatePerformance {
public:
    static LayerEnterTurnningPoint* createWithArguments(VariantMap arguments, SceneMain* scene) {
        return build<LayerEnterTurnningPoint>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, SceneMain* scene);
};
