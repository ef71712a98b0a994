/*
 * A button with a present icon that can wobble, sparkle and throw out a queue of items. Each throw
 * ends in a callback that starts the next, so the items fly strictly one after another. The
 * delegate is held weakly and told before each flight and once the queue is empty.
 */
#include "Animations/Presentbox.h"

#include "Animations/CommonAction.h"
#include "Animations/PopUpAnimation.h"
#include "BaseClasses/MakeWithInit.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"

namespace act = engine::act;

namespace {
/// In the unscaled picture.
constexpr Vec2 kSparklePlaces[] = {{52, 52}, {215, 215}};
}  // namespace

Presentbox* Presentbox::create(float scale) {
    return makeWithInit<Presentbox>(scale);
}

bool Presentbox::init(float scale) {
    if (!KRTButton::init("", "", "", 0, SEButtonType::OK)) return false;
    addIcon(this, picture(), scale);
    setIsScaleTouchEffectValid(false);
    setIsColorTouchEffectValid(false);
    return true;
}

engine::Action* Presentbox::makeAnimation() {
    // The wobble turns relative to the current angle, so it has to start upright.
    icon_->setRotation(0);
    return CommonAction::animationPresent(0.2f, 10, 0.8f);
}

void Presentbox::stopAnimation() {
    AnimatedIcon::stopAnimation();
    // A wobble stopped halfway leaves the icon tilted, so it is set upright after the stop.
    icon_->setRotation(0);
}

void Presentbox::startEffect() {
    for (const Vec2 place : kSparklePlaces) {
        Node* sparkle = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::PresentBox);
        if (!sparkle) return;
        // The places are in picture points: at a scale of 0.5, (52, 52) becomes (26, 26).
        sparkle->setPosition(place * icon_->getScale());
        addChild(sparkle);
    }
}

void Presentbox::startItemAnimation(const std::vector<RefPtr<BaseItemModel>>& items) {
    items_.assign(items.begin(), items.end());
    // animateItem uses each item without a null check, so nulls are dropped here. An empty list
    // goes straight to didFinishItemAnimation.
    std::erase(items_, nullptr);
    animateItem();
}

void Presentbox::animateItem() {
    if (items_.empty()) {
        if (delegate_) delegate_->didFinishItemAnimation();
        return;
    }
    const RefPtr<BaseItemModel> item = items_.front();
    items_.pop_front();
    if (delegate_) delegate_->startItemAnimation(item);

    Node* thumbnail = item->getThumbnailImage();
    thumbnail->setAnchorPoint(anchor::kMiddle);
    // The movement waits 0.3 seconds before it sets the scale to 0 itself; without this line the
    // thumbnail would show during that wait.
    thumbnail->setScale(0);
    thumbnail->setPosition(getBoundingBox().size.center());
    addChild(thumbnail);
    thumbnail->runAction(act::sequence({PopUpAnimation::makePresentMovement(), act::call([this] { animateItem(); })}));
}
