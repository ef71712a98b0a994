#pragma once

#include "Layers/Gates/TwoPageGate.h"
#include "Layers/Shared/TutorialDelegate.h"

class TutorialBaseLayer;

/// The avatar trial: wearing either the premium or the normal item passes it.
class LayerAvatarCheck final : public TwoPageGate, public TutorialDelegate {
public:
    static constexpr Frame kCommonFrame = Frame::All;
    static LayerAvatarCheck* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerAvatarCheck>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void willAppear() override;
    void didAppear() override;
    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    void addItemPanel(int page);
    void checkAvatarStatus();
    void didTapTry(int page);
    /// The guide stands at the spot `standing` of `layout::gates::TrialGuide`, its balloon at `balloonSpot`.
    void speak(int standing, int balloonSpot);

    std::array<int, kPageCount> itemIds_{};
    std::array<WeakPtr<KRTButton>, kPageCount> actionButtons_;
    WeakPtr<TutorialBaseLayer> tutorial_;
};
