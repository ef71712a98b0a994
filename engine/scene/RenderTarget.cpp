/*
 * Draws nodes into a texture on demand: visiting them fills a local draw list, which is then drawn
 * to the texture in one go. Reading back and saving work from that same texture.
 */
#include "engine/scene/RenderTarget.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTarget* RenderTarget::create(int width, int height, float density) {
    // Written as a negation so that NaN is refused too.
    if (!(density > 0)) return nullptr;
    // Rounding up keeps a partly covered last pixel: 5 points at density 1.5 make 7.5, so 8
    // pixels.
    const int pixelsWide = static_cast<int>(std::ceil(width * density));
    const int pixelsHigh = static_cast<int>(std::ceil(height * density));
    if (width <= 0 || height <= 0 || pixelsWide > Image::kMaxSide || pixelsHigh > Image::kMaxSide) return nullptr;
    Texture* texture = make<Texture>(pixelsWide, pixelsHigh);
    texture->setDensity(density);
    return make<RenderTarget>(texture);
}

void RenderTarget::render(std::initializer_list<Node*> nodes, Color4B background) {
    DrawList list;
    Renderer renderer(list, Rect(viewOrigin_, texture_->getContentSize()), texture_->getDensity());
    for (Node* node : nodes) {
        // The empty parent transform leaves out a node's ancestors, so its own position alone
        // places it relative to the view origin.
        if (node) node->visit(renderer, {});
    }
    graphics::drawToTexture(list, *texture_, background);
}

RefPtr<Image> RenderTarget::toImage() const {
    return graphics::readDrawnTexture(*texture_);
}

bool RenderTarget::saveToFile(const std::string& path) const {
    return toImage()->saveToFile(path);
}

}  // namespace engine
