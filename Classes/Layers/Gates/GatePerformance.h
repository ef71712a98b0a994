#pragma once

#include "Layers/Gates/GateScreen.h"

class SSEffect;

/// A gate that plays one skippable effect on a white screen, and goes on at the tap after its end.
class GatePerformance : public GateScreen {
public:
    void onEnter() override;

protected:
    enum class Effect {
        FirstClear = 101,
        GateCleared = 103,
        ChoosePartner = 111,
        NormalEndA = 113,
        RouteA = 114,
        RouteB = 115,
        NormalEndB = 116,
        SecretEnd = 117,
        TurningPoint = 118,
    };

    bool initPerformance(VariantMap arguments, SceneMain* scene, Effect effect, std::function<void()> next);
    /// With the fanfare that announces a trial.
    bool initEntry(VariantMap arguments, SceneMain* scene, std::function<void()> next);

private:
    WeakPtr<SSEffect> effect_;
};
