#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Draws flat polygons.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// Adds a convex polygon. Its border, `borderWidth` across, is centred on the edges.
    void drawPolygon(const std::vector<Vec2>& corners, Color4B fill, float borderWidth = 0, Color4B border = {});
    void clear() {
        faces_.clear();
        Redraw::note();
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Face {
        std::array<Vec2, 4> corners;
        Color4B color;
    };

    std::vector<Face> faces_;
};

}  // namespace engine
