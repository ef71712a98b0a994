#pragma once

#include "Layers/Gates/EleganceGate.h"

/// The elegance check of a player who has enough.
class LayerParaCheckClear final : public EleganceGate {
public:
    static constexpr Frame kCommonFrame = Frame::StatusAndNavigation;
    static LayerParaCheckClear* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerParaCheckClear>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
};
