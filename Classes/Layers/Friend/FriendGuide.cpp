/*
 * Places the butler's balloon for the friends' first-visit guides and builds the small picture of
 * what a greeting earns. Callers start() a guide, then call speak() for its steps, handing
 * greetingReward() over as the extra node where it is wanted. No state is kept between calls.
 */
#include "Layers/Friend/FriendGuide.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "layouts/friend/guides.h"

namespace friend_guide {
namespace {

// Used as an item ID to look up the thumbnail, not as an amount.
constexpr int kGachaPoints = 25;
using Balloon = TutorialBaseLayer::balloonType;
using Reward = layout::friend_::GreetingReward;

}  // namespace

void speak(TutorialBaseLayer* guide, const Rect& balloon, engine::Node* extra) {
    // A null guide is ignored, so callers need no check of their own. Of the balloon only the
    // origin and width count; its height is unused.
    if (guide) guide->showBalloonAndLabelByModel(Balloon::Right, balloon.origin, balloon.size.width, extra);
}

TutorialBaseLayer* start(UserConfig::TutorialFirstAccessType type, Navigator* over, TutorialDelegate* delegate,
                         int steps, Vec2 speaker, const Rect& balloon) {
    // The guide takes the balloon as a distance from the speaker: a speaker at x 500 and a balloon
    // starting at 120 give 380.
    return TutorialBaseLayer::startFirstVisit(type, over, delegate, steps, speaker, speaker.x - balloon.minX(),
                                              balloon.size.width);
}

engine::Node* greetingReward() {
    auto* node = engine::Node::create();
    node->setContentSize(Reward::kSize);
    node->setAnchorPoint(anchor::kMiddle);
    if (auto* button = NinePatchTouchableSprite::createWithFile("ninePatchImg/btn_green.png")) {
        // The button is only a picture here and must not react to taps.
        button->setTouchEnable(false);
        arrange(Reward::kPath, {{Reward::kButton, place(node, button, {})}});
        button->addCenterLabel(20, "あいさつ", Color4B{255, 255, 255, 255}, false);
    }
    const ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getItemById(kGachaPoints);
    // A missing item or thumbnail leaves the points out; the node is still returned with the rest.
    if (BaseSprite* points = item ? item->getThumbnailImage() : nullptr) {
        points->setScale(0.6f);
        arrange(Reward::kPath, {{Reward::kPoints, place(node, points, {})}});
    }
    return node;
}

}  // namespace friend_guide
