/*
 * Changes a touchable sprite's scale and greys it while it is pressed; on release it plays the
 * sound and runs an expand and shrink animation. The press multiplies the current scale and the
 * release divides it again, with no stored scale, so each `touchBeganEffect` needs exactly one
 * `touchEndEffect` or `restoreLook` after it. `isTouchValid` refuses touches while an action runs,
 * which keeps a press from starting at a passing scale.
 */
#include "BaseClasses/ExpandTouchableSprite.h"

#include "BaseClasses/MakeWithInit.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

ExpandTouchableSprite* ExpandTouchableSprite::create(const std::string& image, bool useSpriteFrame,
                                                     const std::string& disabledImage, int touchPriority,
                                                     SEButtonType type) {
    return makeWithInit<ExpandTouchableSprite>(image, useSpriteFrame, disabledImage, touchPriority, type);
}

ExpandTouchableSprite* ExpandTouchableSprite::createWithTexture(engine::Texture* texture, SEButtonType type) {
    auto* sprite = create("");
    return sprite->initWithTexture(texture, type) ? sprite : nullptr;
}

ExpandTouchableSprite* ExpandTouchableSprite::createWithUrl(const std::string& url, Size size, bool useCache,
                                                            SEButtonType type) {
    auto* sprite = create("");
    return sprite->initWithUrl(url, size, useCache, type) ? sprite : nullptr;
}

bool ExpandTouchableSprite::init(const std::string& image, bool useSpriteFrame, const std::string& disabledImage,
                                 int touchPriority, SEButtonType type) {
    setSEButtonType(type);
    return TouchableSprite::init(image, useSpriteFrame, disabledImage, touchPriority);
}

bool ExpandTouchableSprite::initWithTexture(engine::Texture* texture, SEButtonType type) {
    setSEButtonType(type);
    return TouchableSprite::initWithTexture(texture);
}

bool ExpandTouchableSprite::initWithUrl(const std::string& url, Size size, bool useCache, SEButtonType type) {
    setSEButtonType(type);
    return TouchableSprite::initWithUrl(url, size, useCache);
}

// These are read when `touchEndEffect` builds its actions, so a change counts from the next
// release.
void ExpandTouchableSprite::updateLayoutInfo(VariantMap info) {
    expandDuration_ = static_cast<float>(getDouble(info, "key1"));
    expandScale_ = static_cast<float>(getDouble(info, "key2"));
    shrinkDuration_ = static_cast<float>(getDouble(info, "key3"));
}

void ExpandTouchableSprite::touchBeganEffect() {
    pose_.center(this);
    setScale(getScaleX() * PressPose::kScale, getScaleY() * PressPose::kScale);
    setColor(engine::color::kGray);
}

void ExpandTouchableSprite::touchEndEffect() {
    playButtonSound();
    returnToRestingScale();
    // Read after the return to rest, as this is the scale that the animation ends on: with a
    // resting scale of 2 and an `expandScale_` of 1.2 it goes to 2.4 and back to 2.
    const float x = getScaleX();
    const float y = getScaleY();
    // The pose is restored last, so the one set on touch holds through the whole animation.
    runAction(act::sequence({act::scaleTo(expandDuration_, x * expandScale_, y * expandScale_),
                             act::scaleTo(shrinkDuration_, x, y), act::call([this] { pose_.restore(this); })}));
}

void ExpandTouchableSprite::restoreLook() {
    returnToRestingScale();
    pose_.restore(this);
}

void ExpandTouchableSprite::returnToRestingScale() {
    setScale(getScaleX() / PressPose::kScale, getScaleY() / PressPose::kScale);
    setColor(engine::color::kWhite);
}

bool ExpandTouchableSprite::isTouchValid() {
    // Any running action counts, a caller's own included, so a sprite under an endless action
    // takes no touches.
    if (getNumberOfRunningActions() == 0) return true;
    LOG("アバターサムネイルがアニメーション中ので、タッチを無視する");
    return false;
}
