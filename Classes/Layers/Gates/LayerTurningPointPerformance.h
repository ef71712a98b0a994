#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Celebrates the route chosen at the turning point.
class LayerTurningPointPerformance final : public GatePerformance {
public:
    static LayerTurningPointPerformance* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerTurningPointPerformance>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The route's own celebration.
    static Effect effectFor(const VariantMap& arguments);
};
