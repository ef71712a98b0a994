#pragma once

#include "Layers/Gates/GateScreen.h"

/// Announces the gacha that the story has opened.
class LayerOpendGacha final : public GateScreen {
public:
    static constexpr Frame kCommonFrame = Frame::None;
    static LayerOpendGacha* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerOpendGacha>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
};
