/*
 * Loads a file through the texture cache and wraps the whole texture as one frame, in points.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    return texture ? createWithTexture(texture, Rect({}, texture->getContentSize())) : nullptr;
}

}  // namespace engine
