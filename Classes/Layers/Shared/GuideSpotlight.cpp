/*
 * Draws a tinted layer through an inverted clipping node, so that the veil covers the screen
 * except where the stencil's picture is. Lighting a rectangle or a circle swaps in a new stencil
 * and fits the matching decoration to it: a frame with two stars, made at the first rectangle, or
 * a ring made in addTo. The flashing is one endless action on the frame, which also switches the
 * stars, so stopping the frame stops both. The clipping node and the ring come from addTo, which
 * must therefore run first.
 */
#include "Layers/Shared/GuideSpotlight.h"

#include <cmath>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NinePatch.h"
#include "layouts/tutorial/guide.h"

namespace act = engine::act;
using engine::NinePatch;

namespace {

using Places = layout::tutorial::Places;

constexpr Color4B kMaskColor{108, 74, 47, 163};
constexpr int kRestoredMaskOpacity = 110;
constexpr float kFlashSeconds = 0.7f;
/// The radii of the round hole's pictures.
constexpr float kCircleMaskRadius = 141;
// Dividing a wanted radius by these gives the scale of the hole and of the ring.
constexpr float kCircleRingRadius = 60;

/// A picture that the spotlight shows, named by the guide's layout of places.
std::string pictureOf(int tag) {
    return partPicture(Places::kPath, tag);
}

}  // namespace

void GuideSpotlight::addTo(engine::Node* overlay) {
    overlay_ = overlay;
    mask_ = engine::LayerColor::create(kMaskColor);
    // The stencil starts as a sprite without a picture, so the veil is whole until something is
    // lit.
    clipping_ = engine::ClippingNode::create(engine::Sprite::create());
    clipping_->setInverted(true);
    clipping_->addChild(mask_);
    overlay->addChild(clipping_);

    circleRing_ = BaseSprite::create(pictureOf(Places::kRing));
    // A scale of zero keeps the ring unseen until lightCircle gives it a size.
    circleRing_->setScale(0);
    overlay->addChild(circleRing_);
}

void GuideSpotlight::makeTransparent(bool isTransparent) {
    mask_->setOpacity(isTransparent ? 0 : kRestoredMaskOpacity);
}

void GuideSpotlight::lightRect(const Rect& rect) {
    // The layout places the two corners of the hole about the rect. Corners at (90, 190) and (310,
    // 260), for example, give a hole of 220 by 70 with its origin at the first.
    const Vec2 from = spotRect(Places::kPath, Places::kHoleFrom, rect).origin;
    const Vec2 to = spotRect(Places::kPath, Places::kHoleTo, rect).origin;
    // The hole is a new stencil each time, while the frame and stars are kept and refitted.
    auto* hole = NinePatch::create(pictureOf(Places::kHole));
    if (!frame_) {
        overlay_->addChild(frame_ = NinePatch::create(pictureOf(Places::kHoleFrame)));
        overlay_->addChild(stars_[0] = NinePatch::create(pictureOf(Places::kHoleStar)));
        overlay_->addChild(stars_[1] = NinePatch::create(pictureOf(Places::kHoleStarLit)));
    }
    for (NinePatch* patch : {hole, frame_, stars_[0], stars_[1]}) {
        // The stencil is replaced only after the loop, so a missing picture leaves the former hole
        // in place.
        if (!patch) return;
        patch->setAnchorPoint(anchor::kBottomLeft);
        patch->setContentSize(Size(to.x - from.x, to.y - from.y));
        patch->setPosition(from);
    }
    clipping_->setStencil(hole);
    // The stencil's pixels count as hole only above this alpha, which cuts off the faint edge of
    // the picture.
    clipping_->setAlphaThreshold(0.5f);
    startFlashing();
}

void GuideSpotlight::startFlashing() {
    const auto showStar = [this](int index) {
        stars_[index]->setVisible(true);
        stars_[1 - index]->setVisible(false);
    };
    // Lighting another rectangle calls this again, and two loops on the frame would fight over its
    // opacity.
    stopFlashing();
    showStar(0);
    // The stars swap when the frame is fully faded out and again when it is back, so one round
    // takes 1.4 seconds. The helper is copied into the callbacks, as it is local to this call.
    frame_->runAction(act::repeatForever(act::sequence({act::fadeOut(kFlashSeconds), act::call([=] { showStar(1); }),
                                                        act::fadeIn(kFlashSeconds), act::call([=] { showStar(0); })})));
}

void GuideSpotlight::stopFlashing() {
    if (frame_) frame_->stopAllActions();
}

void GuideSpotlight::lightCircle(const Rect& rect) {
    const Vec2 middle(rect.midX(), rect.midY());
    // Half the diagonal, so that the circle reaches the corners of the rect: 60 by 80 gives a
    // radius of 50, which scales the hole to about 0.35 and the ring to about 0.83.
    const float radius = std::hypot(rect.size.width, rect.size.height) / 2;
    auto* hole = BaseSprite::create(pictureOf(Places::kRoundHole));
    hole->setScale(radius / kCircleMaskRadius);
    hole->setPosition(middle);
    clipping_->setStencil(hole);
    clipping_->setAlphaThreshold(0.7f);
    circleRing_->setScale(radius / kCircleRingRadius);
    circleRing_->setPosition(middle);
}
