/*
 * Declares a performance whose factory passes the arguments on to initWithArguments, where the
 * effect and the next screen are chosen.
 */
#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Announces the turning point.
class LayerEnterTurnningPoint final : public GatePerformance {
public:
    static LayerEnterTurnningPoint* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerEnterTurnningPoint>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
};
