/*
 * Gives the celebration after the parameter gate its own type; the effect, the popups and the
 * request for the story all come from EventGateClear.
 */
#pragma once

#include "Layers/ScenarioEvent/Story/EventGateClear.h"

/// The celebration after the event's beauty gate.
class LayerScenarioEventStoryParaCheckClearPerformance final : public EventGateClear {
public:
    static LayerScenarioEventStoryParaCheckClearPerformance* createWithArguments(const VariantMap& arguments,
                                                                                 Navigator* scene) {
        // Naming initClear through the base would not compile here, as it is protected there.
        return engine::makeWith<LayerScenarioEventStoryParaCheckClearPerformance>(
            &LayerScenarioEventStoryParaCheckClearPerformance::initClear, arguments, scene);
    }
};
