#pragma once

#include "Layers/Gates/GatePerformance.h"

/// The effect that announces the choice of a partner, and leads to the character list.
class LayerEnterCharacterSelect final : public GatePerformance {
public:
    static LayerEnterCharacterSelect* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerEnterCharacterSelect>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void onEnter() override;
    void didAppear() override;
};
