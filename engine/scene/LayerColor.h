#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with the node's colour and opacity; transparent unless it is given one.
class LayerColor : public Layer {
public:
    static LayerColor* create() { return make<LayerColor>(); }
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    LayerColor();

    /// Keeps the size.
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
