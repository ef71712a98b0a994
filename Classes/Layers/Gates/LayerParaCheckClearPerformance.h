/*
 * Declares a performance that owns a popup manager: the reference in missionPopups_ keeps the
 * manager alive as long as the screen, while its popup waits for the player.
 */
#pragma once

#include "Layers/Gates/GatePerformance.h"
#include "Layers/StoryFlow/MissionPopupManager.h"

/// Celebrates a passed elegance check, and hands over the partner's present.
class LayerParaCheckClearPerformance final : public GatePerformance {
public:
    static LayerParaCheckClearPerformance* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerParaCheckClearPerformance>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);

private:
    void didTapTapkBtn();

    RefPtr<MissionPopupManager> missionPopups_ = MissionPopupManager::create();
};
