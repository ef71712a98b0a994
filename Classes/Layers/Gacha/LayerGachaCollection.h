#pragma once

#include "Layers/Shell/BaseLayerMain.h"
#include "Models/Gacha/GachaModel.h"

class ButtonToggle;
class LayerGachaPieceCollection;
class TabViewLayer;

/// One heart gacha's collection: the hearts won, with the sale of spare ones, on a page under its tab.
class LayerGachaCollection final : public BaseLayerMain {
public:
    static LayerGachaCollection* createWithArguments(VariantMap arguments, SceneMain* scene) {
        return engine::makeWith<LayerGachaCollection>(&LayerGachaCollection::initWithArguments, std::move(arguments),
                                                      scene);
    }
    bool initWithArguments(VariantMap arguments, SceneMain* scene);

    void willAppear() override { setTitleWithGachaModel(); }
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    void setTitleWithGachaModel();

    RefPtr<GachaModel> gacha_;
    WeakPtr<TabViewLayer> tabView_;
    WeakPtr<ButtonToggle> pieceTab_;
    WeakPtr<LayerGachaPieceCollection> pieces_;
};
