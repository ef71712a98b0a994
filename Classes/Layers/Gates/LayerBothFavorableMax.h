#pragma once

#include "Layers/Gates/EndingGate.h"

/// The last word of a partner whose two routes have both been read at the highest queen degree.
class LayerBothFavorableMax final : public EndingGate {
public:
    static LayerBothFavorableMax* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerBothFavorableMax>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void didFinishTransitionLayerAnimation(bool incoming) override;

private:
    void checkDisplayPopup();
};
