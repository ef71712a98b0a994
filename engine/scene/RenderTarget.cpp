#include "engine/scene/RenderTarget.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTarget* RenderTarget::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return nullptr;
    return make<RenderTarget>(make<Texture>(width, height));
}

void RenderTarget::render(std::initializer_list<Node*> nodes, Color4B background) {
    DrawList list;
    Renderer renderer(list, Rect(viewOrigin_, texture_->getContentSize()), 1);
    for (Node* node : nodes) {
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
