#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer that shades from one colour to another along a direction, by default from top to bottom.
class LayerGradient : public Layer {
public:
    static LayerGradient* create(Color4B start, Color4B end, Vec2 direction = {0, -1}) {
        return make<LayerGradient>(start, end, direction);
    }
    LayerGradient(Color4B start, Color4B end, Vec2 direction) : start_(start), end_(end), direction_(direction) {}

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color4B colorAt(Vec2 corner) const;

    Color4B start_;
    Color4B end_;
    Vec2 direction_;
};

}  // namespace engine
