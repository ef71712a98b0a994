#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Announces an elegance check, and opens the screen for passing it or for falling short.
class LayerEntryParaCheck final : public GatePerformance {
public:
    static LayerEntryParaCheck* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerEntryParaCheck>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
};
