/*
 * Ties the shared fanfare to the parameter gate, which the button's tap opens with the same
 * arguments; the layer type passed to initEntry is what sets it apart from the avatar gate's
 * fanfare.
 */
#pragma once

#include "Layers/ScenarioEvent/Story/EventGateEntry.h"

/// The fanfare before the event's beauty gate.
class LayerScenarioEventStoryEntryParameterCheck final : public EventGateEntry {
public:
    static LayerScenarioEventStoryEntryParameterCheck* createWithArguments(const VariantMap& arguments,
                                                                           Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryEntryParameterCheck>(
            &LayerScenarioEventStoryEntryParameterCheck::initWithArguments, arguments, scene);
    }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene) {
        return initEntry(std::move(arguments), scene, LayerType::ScenarioEventStoryParameterCheck);
    }
};
