/*
 * Sorts the touches that Touchable passes on into taps, single taps and long presses, and switches
 * a picture between its normal and disabled image. The init forms build the picture through a base
 * class and then store the image names and priority with `remember`. `touchDidBegin` notes where a
 * touch starts and may set the long-press timer, `touchDidMove` can stop that timer, and
 * `touchDidEnd` settles which callbacks run.
 */
#include "BaseClasses/TouchableSprite.h"

#include "BaseClasses/MakeWithInit.h"
#include "UtilClasses/Print.h"

namespace {

constexpr char kLongPressTimer[] = "TouchableSprite.longPress";
constexpr float kLongPressSeconds = 0.7f;
constexpr float kSingleTapDistance = 50;

}  // namespace

TouchableSprite* TouchableSprite::create(const std::string& image, int touchPriority) {
    return create(image, image, touchPriority);
}

TouchableSprite* TouchableSprite::create(const std::string& image, const std::string& disabledImage,
                                         int touchPriority) {
    return makeWithInit<TouchableSprite>(image, disabledImage, touchPriority);
}

TouchableSprite* TouchableSprite::createWithFile(const std::string& file) {
    return engine::makeWith<TouchableSprite>(&TouchableSprite::initWithFile, file, "", 0);
}

TouchableSprite* TouchableSprite::createWithUrl(const std::string& url, Size size, bool useCache) {
    return engine::makeWith<TouchableSprite>(&TouchableSprite::initWithUrl, url, size, useCache);
}

TouchableSprite* TouchableSprite::createWithTexture(engine::Texture* texture) {
    auto* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

bool TouchableSprite::init(const std::string& image, const std::string& disabledImage, int touchPriority) {
    return init(image, false, disabledImage, touchPriority);
}

bool TouchableSprite::init(const std::string& image, bool useSpriteFrame, const std::string& disabledImage,
                           int touchPriority) {
    // `remember` runs once the base has built the picture, so a failed load stores nothing. The
    // empty disabled name is replaced here and not in `remember`, so the file form stores its own
    // as given.
    return BaseSprite::init(image, useSpriteFrame) &&
           remember(image, disabledImage.empty() ? image : disabledImage, touchPriority);
}

bool TouchableSprite::initWithFile(const std::string& file, const std::string& disabledImage, int touchPriority) {
    return Sprite::initWithFile(file) && remember(file, disabledImage, touchPriority);
}

bool TouchableSprite::initWithUrl(const std::string& url, Size size, bool useCache) {
    return ASyncSprite::initWithUrl(url, size, useCache) && remember("", "", 0);
}

bool TouchableSprite::initWithTexture(engine::Texture* texture, int touchPriority) {
    return BaseSprite::init(texture) && remember("", "", touchPriority);
}

bool TouchableSprite::remember(const std::string& image, const std::string& disabledImage, int touchPriority) {
    normalImage_ = image;
    disabledImage_ = disabledImage;
    touchPriority_ = touchPriority;
    return true;
}

void TouchableSprite::setIsEnabled(bool isEnabled) {
    if (isEnabled == isEnabled_) return;
    isEnabled_ = isEnabled;
    changeTo(isEnabled ? normalImage_ : disabledImage_);
}

void TouchableSprite::changeSprite(const std::string& normal, const std::string& disabled) {
    if (normal.empty() && disabled.empty()) return;
    normalImage_ = normal;
    disabledImage_ = disabled;
    changeTo(normalImage_);
}

void TouchableSprite::addCenterLabel(int fontSize, const std::string& text, Color4B color, FontUtils::FontType font) {
    addCaption(FontUtils::getConfig(fontSize, font), text, color);
}

void TouchableSprite::onEnter() {
    ASyncSprite::onEnter();
    startListening();
}

void TouchableSprite::onExit() {
    // The reverse of `onEnter`: listening ends before the base class leaves the scene.
    stopListening();
    ASyncSprite::onExit();
}

void TouchableSprite::touchDidBegin(Vec2 location) {
    touchBeganPoint_ = location;
    // Cleared for the new touch, or one long press would swallow the taps that follow it.
    isLongPressed_ = false;
    if (longPressCallback_) scheduleOnce(kLongPressTimer, kLongPressSeconds, [this](float) { triggerLongPress(); });
    touchBeganEffect();
    notify(touchBeganCallback_);
}

void TouchableSprite::touchDidMove(Vec2 location) {
    if (!longPressCallback_) return;
    if (isWithinMaxTouchesDistance(touchBeganPoint_, location)) {
        LOG("タッチ位置のずれがまだ許している");
        return;
    }
    LOG("タッチ位置が大きくずれたので、長押し処理無し");
    // Nothing starts the timer again if the finger comes back, so straying once rules out the long
    // press for this touch, while a tap is still possible.
    unschedule(kLongPressTimer);
}

void TouchableSprite::touchDidEnd(Vec2 location, bool isInside) {
    unschedule(kLongPressTimer);
    // The point where the finger lifts decides, not the path it took: one that strays past the
    // limit and returns still taps.
    if (!isInside || !isWithinMaxTouchesDistance(touchBeganPoint_, location)) {
        touchCancelEffect();
        notify(touchCancelCallback_);
        return;
    }
    touchEndEffect();
    if (removeListenerOnTouchEnded_) stopListening();
    // The end effect has played and the listener may be gone by now; the long press replaces just
    // the two callbacks below.
    if (longPressCallback_ && isLongPressed_) return;
    executeTouchEndCallback();
    if (isNotExceededDistanceThresholdForTouchBeganAndEnd(touchBeganPoint_, location)) notify(singleTapCallback_);
}

void TouchableSprite::touchWasAbandoned() {
    unschedule(kLongPressTimer);
    restoreLook();
}

void TouchableSprite::triggerLongPress() {
    isLongPressed_ = true;
    notify(longPressCallback_);
}

bool TouchableSprite::isWithinMaxTouchesDistance(Vec2 began, Vec2 now) const {
    // The limit itself is already too far: with a limit of 30, a distance of 29 passes and 30 does
    // not.
    return maxTouchesDistance_ == kNoDistanceLimit || began.distance(now) < static_cast<float>(maxTouchesDistance_);
}

bool TouchableSprite::isNotExceededDistanceThresholdForTouchBeganAndEnd(Vec2 began, Vec2 ended) {
    // Here the limit still counts: 50 is a single tap, 51 is not.
    return began.distance(ended) <= kSingleTapDistance;
}
