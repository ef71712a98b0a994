#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Leads to the route end screen after a secret ending.
class LayerEnterSecretEnd final : public GatePerformance {
public:
    static LayerEnterSecretEnd* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerEnterSecretEnd>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);

private:
    void openRouteEnd();
};
