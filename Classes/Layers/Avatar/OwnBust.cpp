#include "Layers/Avatar/OwnBust.h"

#include "BaseClasses/ThumbnailSprite.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Avatar/AvatarThumbnail.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NinePatch.h"

namespace {

/// The width of her that the square shows, in the avatar's own points: at 0.6 of her size she fills 170 points,
/// with her face as large as in another player's picture of that size.
constexpr float kShownWidth = 170 / 0.6f;

}  // namespace

engine::Node* OwnBust::create(float side) {
    AvatarLayer* avatar = AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Room, false);
    if (!avatar) return nullptr;
    auto* bust = engine::Node::create();
    bust->setContentSize({side, side});
    bust->setAnchorPoint(anchor::kMiddle);
    // Her head and shoulders in the middle across, and the top of her room along the square's top.
    const float middle = AvatarThumbnail::square().midX();
    avatar->setIgnoreAnchorPointForPosition(false);
    avatar->setAnchorPoint({middle / AvatarLayer::kWidth, 1});
    avatar->setScale(side / kShownWidth);
    avatar->setPosition(side / 2, side);
    bust->addChild(avatar);
    return bust;
}

engine::Node* OwnBust::createInFrame(const engine::Node& frame, float side) {
    engine::Node* bust = create(side);
    if (!bust) return nullptr;
    const Rect box = frame.getBoundingBox();
    bust->setAnchorPoint(anchor::kTop);
    bust->setPosition(box.midX(), box.maxY());
    return bust;
}

engine::Node* OwnBust::createRounded(Size size) {
    engine::Node* bust = create(std::max(size.width, size.height));
    auto* mask = engine::NinePatch::create(ThumbnailSprite::kRoundedMask);
    if (!bust || !mask) return bust;
    mask->setContentSize(size);
    auto* clip = engine::ClippingNode::create(mask);
    clip->setAlphaThreshold(ThumbnailSprite::kMaskThreshold);
    clip->addChild(bust);
    return clip;
}
