/*
 * Ties the shared fanfare to the avatar gate: the factory runs initWithArguments, which passes the
 * gate's layer type to initEntry for the tap on the button to open.
 */
#pragma once

#include "Layers/ScenarioEvent/Story/EventGateEntry.h"

/// The fanfare before the event's avatar gate.
class LayerScenarioEventStoryEntryAvatarCheck final : public EventGateEntry {
public:
    static LayerScenarioEventStoryEntryAvatarCheck* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryEntryAvatarCheck>(
            &LayerScenarioEventStoryEntryAvatarCheck::initWithArguments, arguments, scene);
    }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene) {
        return initEntry(std::move(arguments), scene, LayerType::ScenarioEventStoryAvatarCheck);
    }
};
