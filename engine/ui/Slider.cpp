#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

Slider* Slider::create(const std::string& track, const std::string& progress, const std::string& thumb) {
    return makeWith<Slider>(&Slider::initWithSprites, Sprite::create(track), Sprite::create(progress),
                            Sprite::create(thumb));
}

bool Slider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!track || !progress || !thumb) return false;
    progress_ = progress;
    thumb_ = thumb;
    fullProgress_ = progress->getTextureRect();

    const Size size = track->getContentSize();
    setContentSize(size);
    setAnchorPoint(anchor::kMiddle);
    setCascadeOpacityEnabled(true);
    for (Sprite* part : {track, progress, thumb}) {
        part->setPosition(size.center());
        addChild(part);
    }
    progress->setAnchorPoint(anchor::kLeft);
    progress->setPositionX((size.width - fullProgress_.size.width) / 2);
    showValue(value_);
    return true;
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    showValue(value_);
}

void Slider::setValue(float value) {
    showValue(value);
    if (onValueChanged_) onValueChanged_(value_);
}

bool Slider::onTouchBegan(const Touch& touch) {
    // The track is thin: anywhere the thumb can be counts.
    const Size reach = getContentSize() + thumb_->getContentSize();
    if (!isHit(touch, Rect(getContentSize().center() - reach.center(), reach))) return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    setValue(std::lerp(minimum_, maximum_, convertToNodeSpace(touch.getLocation()).x / getContentSize().width));
}

void Slider::showValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb_->setPositionX(share * getContentSize().width);
    Rect filled = fullProgress_;
    filled.size.width = std::clamp(thumb_->getPositionX() - progress_->getPositionX(), 0.0f, filled.size.width);
    progress_->setTextureRect(filled);
}

}  // namespace engine
