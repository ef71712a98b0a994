/*
 * Builds a picture from an address and clips it to a nine-patch mask stretched to the same size.
 * Initialisation fails without a picture, since the forwarding methods use `sprite_` without
 * testing it.
 */
#include "BaseClasses/ThumbnailSprite.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/NinePatch.h"

ThumbnailSprite* ThumbnailSprite::createWithUrl(const std::string& url, Size size, bool useCache,
                                                const std::string& maskFile) {
    return engine::makeWith<ThumbnailSprite>(&ThumbnailSprite::initWithUrl, url, size, useCache, maskFile);
}

bool ThumbnailSprite::initWithUrl(const std::string& url, Size size, bool useCache, const std::string& maskFile) {
    if (!Node::init()) return false;
    setContentSize(size);
    setSprite(TouchableSprite::createWithUrl(url, size, useCache));
    if (!sprite_) return false;

    auto* mask = engine::NinePatch::create(maskFile.empty() ? kRoundedMask : maskFile);
    // A mask that cannot be made costs only the outline: the picture is added directly, uncut.
    if (!mask) {
        addChild(sprite_);
        return true;
    }
    mask->setContentSize(size);
    auto* clip = engine::ClippingNode::create(mask);
    clip->setAlphaThreshold(kMaskThreshold);
    clip->addChild(sprite_);
    addChild(clip);
    return true;
}
