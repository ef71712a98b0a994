#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

/// The fanfare before one of the event's gates, on a white screen without the frame. A tap on its button opens the
/// gate with the arguments that this screen was given.
class EventGateEntry : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    void onEnter() override;

protected:
    bool initEntry(VariantMap arguments, Navigator* scene, LayerType gate);
};
