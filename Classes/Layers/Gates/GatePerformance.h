#pragma once

#include "Layers/Gates/GateScreen.h"
#include "UtilClasses/ProductionManager/EffectIds.h"

class SSEffect;

/// A gate that plays one skippable effect on a white screen, and goes on at the tap after its end.
class GatePerformance : public GateScreen {
public:
    static constexpr Frame kCommonFrame = Frame::None;
    enum class Effect {
        FirstClear = effect::kFirstClear,
        GateCleared = effect::kGateCleared,
        ChoosePartner = effect::kCharacterSelectEntry,
        NormalEndA = effect::kNormalEndFirstRoute,
        RouteA = effect::kTurningPointFirstRoute,
        RouteB = effect::kTurningPointOtherRoute,
        NormalEndB = effect::kNormalEndOtherRoute,
        SecretEnd = effect::kSecretEnd,
        TurningPoint = effect::kTurningPointEntry,
        /// The fanfare of `initEntry`.
        Entry = effect::kGateEntry,
    };

    /// What the effect shows, for decoding it while the screen is on its way.
    static std::vector<std::string> picturesOf(Effect effect);

    void onEnter() override;

protected:
    bool initPerformance(VariantMap arguments, Navigator* scene, Effect effect, std::function<void()> next);
    /// With the fanfare that announces a trial.
    bool initEntry(VariantMap arguments, Navigator* scene, std::function<void()> next);

private:
    WeakPtr<SSEffect> effect_;
};
