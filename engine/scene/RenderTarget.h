#pragma once

#include <initializer_list>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes are drawn into, at once and at any time, `density` pixels to the point each way.
class RenderTarget : public Ref {
public:
    /// `width` by `height` points, transparent to begin with. Null for a size that no texture can have.
    static RenderTarget* create(int width, int height, float density = 1);
    explicit RenderTarget(Texture* texture) : texture_(texture) {}

    /// The point of the nodes' parent space that lands on the picture's bottom left corner.
    void setViewOrigin(Vec2 origin) { viewOrigin_ = origin; }
    /// Clears the picture and draws the nodes in order, each placed as in its parent. They need not be in a scene.
    void render(std::initializer_list<Node*> nodes, Color4B background = {});

    /// It may outlive the target. A sprite shows it upside down.
    Texture* getTexture() const { return texture_; }
    /// The right way up.
    RefPtr<Image> toImage() const;
    /// Writes a PNG with alpha. A relative path lies in the writable folder.
    bool saveToFile(const std::string& path) const;

private:
    RefPtr<Texture> texture_;
    Vec2 viewOrigin_;
};

}  // namespace engine
