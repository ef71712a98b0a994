#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

/// What a quad is painted with. Without a texture it is a flat colour.
struct Material {
    Texture* texture = nullptr;
    BlendMode blendMode = BlendMode::Normal;
    Shader* shader = nullptr;
};

/// A corner of a quad in its node's space. `uv` runs from (0, 0), the texture's top left, to (1, 1).
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

/// What nodes draw on: it records their quads, with the clipping in force, in a draw list.
class Renderer {
public:
    /// Starts `list` afresh, for the part `view` of the world, shown at `pixelScale` pixels to the point.
    Renderer(DrawList& list, const Rect& view, float pixelScale);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    /// Whether a list is being recorded, by this renderer or one that has called it.
    static bool isRecording() { return recordings_ > 0; }

    /// Paints `area` with the part `source` of the texture, given in pixels from its top left.
    void drawRect(const Transform& toWorld, const Material& material, const Rect& area, const Rect& source,
                  Color4B color);
    void fillRect(const Transform& toWorld, const Rect& area, Color4B color);
    /// The corners go round the quad.
    void drawQuad(const Transform& toWorld, const Material& material, std::array<Corner, 4> corners);

    /// Runs `content` with all it draws cut off at a rectangle of the world.
    void clipToRect(const Rect& world, const std::function<void()>& content);
    /// The same with the shape that `stencil` draws. See ClippingNode.
    void clipToStencil(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                       const std::function<void()>& content);

    /// Runs `content`, then what it lifted (`drawLifted`), each with the clip that was in force where it lay.
    void gatherLifted(const std::function<void()>& content);
    /// Runs `content` at the end of the gathering open, so that it lies over all that the gathering draws, or now when
    /// none is open or a clip by the stencil has opened within it since.
    void drawLifted(std::function<void()> content);

    /// Whether anything drawn inside `area`, mapped by `toWorld`, can get through the clip in force: what cannot is
    /// left out of the list anyway, so a node may skip the work of drawing it.
    bool mayShow(const Transform& toWorld, const Rect& area) const;
    float getPixelScale() const { return pixelScale_; }
    /// The nearest point of the world that lies on a pixel's corner.
    Vec2 snapToPixel(Vec2 world) const;

private:
    void writeStencil(StencilWrite write, int level, float alphaThreshold, const std::function<void()>& shape);

    struct Lifted {
        std::function<void()> content;
        Clip clip;
    };
    struct Gathering {
        std::vector<Lifted> lifted;
        int stencilLevel;
    };

    DrawList& list_;
    Rect view_;
    float pixelScale_;
    Clip clip_;
    Gathering* gathering_ = nullptr;
    static inline int recordings_ = 0;
};

}  // namespace engine
