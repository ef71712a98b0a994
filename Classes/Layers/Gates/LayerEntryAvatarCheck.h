/*
 * Declares an entry performance that keeps no state of its own; the factory hands its arguments to
 * initWithArguments, which sets the next screen.
 */
#pragma once

#include "Layers/Gates/GatePerformance.h"

/// Announces an avatar trial.
class LayerEntryAvatarCheck final : public GatePerformance {
public:
    static LayerEntryAvatarCheck* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerEntryAvatarCheck>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
};
