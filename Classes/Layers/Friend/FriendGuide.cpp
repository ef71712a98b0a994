#include "Layers/Friend/FriendGuide.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"

namespace friend_guide {
namespace {

constexpr int kGachaPoints = 25;
using Balloon = TutorialBaseLayer::balloonType;

}  // namespace

void speak(TutorialBaseLayer* guide, Vec2 character, float balloonShift, float balloonWidth, engine::Node* extra) {
    if (guide)
        guide->showBalloonAndLabelByModel(Balloon::Right, character - Vec2(balloonShift, 0), balloonWidth, extra);
}

engine::Node* greetingReward() {
    auto* node = engine::Node::create();
    node->setContentSize({300, 110});
    node->setAnchorPoint(anchor::kMiddle);
    if (auto* button = NinePatchTouchableSprite::createWithFile("ninePatchImg/btn_green.png")) {
        button->setTouchEnable(false);
        button->setContentSize({150, 80});
        button->addCenterLabel(20, "あいさつ", Color4B{255, 255, 255, 255}, false);
        place(node, button, {0, 55}, anchor::kLeft);
    }
    const ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getItemById(kGachaPoints);
    if (BaseSprite* points = item ? item->getThumbnailImage() : nullptr) {
        points->setScale(0.6f);
        place(node, points, {280, 65}, anchor::kRight);
    }
    return node;
}

}  // namespace friend_guide
