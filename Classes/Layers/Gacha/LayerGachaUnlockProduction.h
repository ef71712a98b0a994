#pragma once

#include "ScreenKit/BaseLayerMain.h"

class SSEffect;

/// Announces that a heart gacha has opened, on the way to the gacha screen, which then shows which.
class LayerGachaUnlockProduction final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    static LayerGachaUnlockProduction* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerGachaUnlockProduction>(&LayerGachaUnlockProduction::initWithParentScene, scene);
    }

    void didFinishTransitionLayerAnimation(bool incoming) override {
        if (incoming) didFinishTransitionLayer(incoming);
    }
    void didFinishTransitionLayer(bool) override;
    void update(float) override;

private:
    bool initWithParentScene(Navigator* scene);

    WeakPtr<SSEffect> effect_;
    bool isPlaying_ = false;
    bool isLeaving_ = false;
};
