#pragma once

#include "Layers/Gacha/GachaDrawScreen.h"

class GachaRarityTurner;

/// One heart gacha: its rare rewards, which turn over by rarity, the draw, and the way to its hearts.
class LayerGachaDetail final : public GachaDrawScreen {
public:
    static LayerGachaDetail* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerGachaDetail>(&LayerGachaDetail::initWithArguments, std::move(arguments), scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void willAppear() override { setTitleWithGachaModel(); }
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    WeakPtr<GachaRarityTurner> turner_;
};
