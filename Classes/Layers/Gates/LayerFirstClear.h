#pragma once

#include "Layers/Gates/GatePerformance.h"

class Popup;

/// Celebrates the first ending with a partner, which unlocks the stories told from his side.
class LayerFirstClear final : public GatePerformance {
public:
    static LayerFirstClear* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerFirstClear>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);

private:
    void okBtnCallBack();
    void runPopupAnimation();
    void missionCompletedOnRequest();

    WeakPtr<Popup> popup_;
    bool isKeyOpen_ = true;
    bool isCompleted_ = false;
};
