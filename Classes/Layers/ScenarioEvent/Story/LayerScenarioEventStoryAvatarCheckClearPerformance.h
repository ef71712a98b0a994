/*
 * Gives the shared gate celebration a type of its own for the avatar gate, adding a factory and no
 * behaviour.
 */
#pragma once

#include "Layers/ScenarioEvent/Story/EventGateClear.h"

/// The celebration after the event's avatar gate.
class LayerScenarioEventStoryAvatarCheckClearPerformance final : public EventGateClear {
public:
    static LayerScenarioEventStoryAvatarCheckClearPerformance* createWithArguments(const VariantMap& arguments,
                                                                                   Navigator* scene) {
        // The base declares initClear protected, so its address has to be taken through this
        // class.
        return engine::makeWith<LayerScenarioEventStoryAvatarCheckClearPerformance>(
            &LayerScenarioEventStoryAvatarCheckClearPerformance::initClear, arguments, scene);
    }
};
