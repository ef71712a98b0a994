#pragma once

#include "Layers/Gacha/GachaDrawScreen.h"

/// One heart gacha: its rare rewards, which turn over by rarity, the draw, and the way to its hearts.
class LayerGachaDetail final : public GachaDrawScreen {
public:
    static LayerGachaDetail* createWithArguments(VariantMap arguments, SceneMain* scene) {
        return engine::makeWith<LayerGachaDetail>(&LayerGachaDetail::initWithArguments, std::move(arguments), scene);
    }
    bool initWithArguments(VariantMap arguments, SceneMain* scene);

    void willAppear() override { setTitleWithGachaModel(); }
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    using GachaRareItemRarity = ::GachaRareItemRarity;

    Node* getGachaRareItemImageByRarity(GachaRareItemRarity rarity) const;
    void changeGachaRareItemImage(GachaRareItemRarity target);
    void autoChangeGachaRareItemImage();
    void onPushGachaRareButton(GachaRareItemRarity rarity);
    bool isChanging() const;

    WeakPtr<Node> panel_;
    GachaRareItemRarity shown_ = GachaRareItemRarity::Rare;
};
