/*
 * Implements the press look of an image button. `touchBeganEffect` saves scale and color, then
 * shrinks, greys and swaps the picture; `restoreLook` undoes this from the saved values, after a
 * release as well as after a cancelled touch. `setTouchEnable` works on the same color and so has
 * to cooperate with a press in progress.
 */
#include "BaseClasses/Buttons/KRTButton.h"

#include "BaseClasses/MakeWithInit.h"

using engine::color::kGray;
using engine::color::kWhite;

KRTButton* KRTButton::create(const std::string& image, SEButtonType type) {
    // With the same image for both states, `showClickedImage` finds nothing to swap.
    return create(image, image, "", 0, type);
}

KRTButton* KRTButton::create(const std::string& normalImage, const std::string& clickedImage,
                             const std::string& disabledImage, int touchPriority, SEButtonType type) {
    return makeWithInit<KRTButton>(normalImage, clickedImage, disabledImage, touchPriority, type);
}

KRTButton* KRTButton::create(engine::Texture* texture, int touchPriority, SEButtonType type) {
    return makeWithInit<KRTButton>(texture, touchPriority, type);
}

bool KRTButton::init(const std::string& normalImage, const std::string& clickedImage, const std::string& disabledImage,
                     int touchPriority, SEButtonType type) {
    clickedImage_ = clickedImage;
    setSEButtonType(type);
    return TouchableSprite::init(normalImage, disabledImage, touchPriority);
}

bool KRTButton::init(engine::Texture* texture, int touchPriority, SEButtonType type) {
    setSEButtonType(type);
    return initWithTexture(texture, touchPriority);
}

void KRTButton::changeSprite(const std::string& normal, const std::string& clicked, const std::string& disabled) {
    TouchableSprite::changeSprite(normal, disabled);
    clickedImage_ = clicked;
}

void KRTButton::setTouchEnable(bool enable) {
    TouchableSprite::setTouchEnable(enable);
    const Color3B color = enable || !isColorTouchEffectValid_ ? kWhite : kGray;
    // During a press `restoreLook` will later apply `savedColor_`, so the new color is stored
    // there too; otherwise the release would bring back the color from before the change.
    if (isPressed_) savedColor_ = color;
    setColor(color);
    for (const auto& child : getChildren()) child->setColor(color);
}

void KRTButton::showBatch(int count, bool isNumber) {
    // A heart is shown even for 0, whereas a number of 0 hides the badge.
    if (isNumber && count < 1) return hideBatch();
    displayBatch(count, isNumber);
}

void KRTButton::touchBeganEffect() {
    isPressed_ = true;
    pose_.center(this);
    // Saved before shrinking. A second press without `restoreLook` in between would save the
    // shrunk scale and the grey as the normal look.
    savedScale_ = {getScaleX(), getScaleY()};
    if (isScaleTouchEffectValid_) setScale(savedScale_.x * PressPose::kScale, savedScale_.y * PressPose::kScale);
    savedColor_ = getColor();
    if (isColorTouchEffectValid_) setColor(kGray);
    tintChildrenExceptLabels(kGray);
    showClickedImage();
}

void KRTButton::touchEndEffect() {
    playButtonSound();
    restoreLook();
}

// Expects a press before it: until then the saved scale is 1 by 1, which would replace a scale set
// by the owner. Children turn white whatever color they had.
void KRTButton::restoreLook() {
    pose_.restore(this);
    setScale(savedScale_.x, savedScale_.y);
    if (isColorTouchEffectValid_) setColor(savedColor_);
    tintChildrenExceptLabels(kWhite);
    if (!getNormalImage().empty() && getNormalImage() != clickedImage_) changeTo(getNormalImage());
    isPressed_ = false;
}

void KRTButton::showClickedImage() {
    if (!clickedImage_.empty() && clickedImage_ != getNormalImage()) changeTo(clickedImage_);
}

void KRTButton::tintChildrenExceptLabels(Color3B color) {
    for (const auto& child : getChildren()) {
        if (!dynamic_cast<engine::Label*>(child.get())) child->setColor(color);
    }
}
