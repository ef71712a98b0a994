#pragma once

#include "Layers/Gates/GatePerformance.h"
#include "Layers/StoryFlow/MissionPopupManager.h"

/// Leads into a route's normal ending.
class LayerEnterNormalEnd final : public GatePerformance {
public:
    static LayerEnterNormalEnd* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerEnterNormalEnd>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The ending of the route being read.
    static Effect currentEffect();

private:
    void missionCompletedOnRequest();

    RefPtr<MissionPopupManager> missionPopups_ = MissionPopupManager::create();
    bool isCompleted_ = false;
};
