/*
 * Sorts the pictures of a requested screen into those already decoded, whose textures it holds by
 * reference, and those still to decode, which it hands back to the caller.
 */
#include "Layers/Shell/ChangePictures.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "engine/render/TextureCache.h"

std::vector<std::string> ChangePictures::request(std::vector<std::string> pictures) {
    requested_.clear();
    hold(pictures);
    // This comes after `hold`, because the move gives the list away.
    return notDecoded(std::move(pictures));
}

void ChangePictures::hold(const std::vector<std::string>& pictures) {
    // Appends, so pictures decoded later join those held since the request.
    std::ranges::move(BaseSprite::cached(pictures), std::back_inserter(requested_));
}

std::vector<std::string> ChangePictures::notDecoded(std::vector<std::string> pictures) {
    std::erase_if(pictures, [](const std::string& path) {
        return engine::TextureCache::getInstance()->getTextureForKey(path) != nullptr;
    });
    return pictures;
}
