/*
 * Keeps the textures of a screen change alive by pooling references in a shared block. A request
 * begins a fresh block, later decodes add their textures to it and count themselves out, and a
 * build that waits runs when the count reaches zero. `startChange` must come before `whenIn`,
 * which reads the running block.
 */
#include "App/ChangePictures.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "engine/render/TextureCache.h"

std::vector<std::string> ChangePictures::request(std::vector<std::string> pictures) {
    requested_ = std::make_shared<Held>();
    hold(pictures);
    return notDecoded(std::move(pictures));
}

void ChangePictures::hold(const std::vector<std::string>& pictures) {
    std::ranges::move(BaseSprite::cached(pictures), std::back_inserter(requested_->textures));
}

void ChangePictures::decodeUnderCover(const std::vector<std::string>& pictures) {
    if (pictures.empty()) return;
    // Held by the request that asked for them, whether its change has started by the time they are in or not.
    ++requested_->onTheirWay;
    BaseSprite::prefetchUnhurried(pictures, [held = requested_, pictures] {
        std::ranges::move(BaseSprite::cached(pictures), std::back_inserter(held->textures));
        // The callback is emptied before it runs, so it runs once. With two batches on their way,
        // the count goes 2, 1, 0 and only the last starts it.
        if (--held->onTheirWay == 0 && held->whenIn) std::exchange(held->whenIn, {})();
    });
}

void ChangePictures::whenIn(std::function<void()> build) {
    if (areIn()) return build();
    running_->whenIn = std::move(build);
}

std::vector<std::string> ChangePictures::notDecoded(std::vector<std::string> pictures) {
    std::erase_if(pictures, [](const std::string& path) {
        return engine::TextureCache::getInstance()->getTextureForKey(path) != nullptr;
    });
    return pictures;
}
