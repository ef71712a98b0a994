#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Leads to the route end screen after a secret ending.
class LayerEnterSecretEnd final : public GatePerformance {
public:
    static LayerEnterSecretEnd* createWithArguments(VariantMap arguments, SceneMain* scene) {
        return build<LayerEnterSecretEnd>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, SceneMain* scene);

private:
    void openRouteEnd();
};
