#pragma once

#include "ScreenKit/BaseLayerMain.h"

class SSEffect;

/// The production of a draw that the server has answered, which leads to the draw's result at the tap after its end.
class LayerGachaProduction final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    static LayerGachaProduction* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerGachaProduction>(&LayerGachaProduction::initWithArguments, std::move(arguments),
                                                      scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool) override;
    void update(float) override;

private:
    void showResult(int productionType);

    int gachaId_ = 0;
    bool isTutorial_ = false;
    WeakPtr<SSEffect> effect_;
    bool isPlaying_ = false;
    /// The result is on its way: a second tap asks for nothing.
    bool isLeaving_ = false;
};
