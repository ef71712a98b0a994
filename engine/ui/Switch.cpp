#include "engine/ui/Switch.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr float kMaskThreshold = 0.5f;

}  // namespace

Switch* Switch::create(Node* mask, Node* onSide, Node* offSide, Node* thumb, Node* onLabel, Node* offLabel) {
    return makeWith<Switch>(&Switch::initWithParts, mask, onSide, offSide, thumb, onLabel, offLabel);
}

bool Switch::initWithParts(Node* mask, Node* onSide, Node* offSide, Node* thumb, Node* onLabel, Node* offLabel) {
    if (!mask || !onSide || !offSide || !thumb) return false;
    setContentSize(mask->getContentSize());
    setAnchorPoint(anchor::kMiddle);
    strip_ = Node::create();
    thumb_ = thumb;
    for (Node* part : {mask, strip_.get(), thumb}) part->setPosition(getContentSize().center());

    auto* window = ClippingNode::create(mask);
    window->setAlphaThreshold(kMaskThreshold);
    window->addChild(strip_);
    addSide(onSide, onLabel, anchor::kRight);
    addSide(offSide, offLabel, anchor::kLeft);
    addChild(window);
    addChild(thumb);
    for (Node* node : std::initializer_list<Node*>{this, window, strip_}) node->setCascadeOpacityEnabled(true);
    moveThumb(restingX(isOn_));
    return true;
}

void Switch::setOn(bool on, bool animated) {
    thumb_->stopAllActions();
    const float from = thumb_->getPositionX();
    const float to = restingX(on);
    if (animated) {
        thumb_->runAction(act::tween(kSlideSeconds, [=, this](float t) { moveThumb(std::lerp(from, to, t)); }));
    } else {
        moveThumb(to);
    }
    if (std::exchange(isOn_, on) != on && onValueChanged_) onValueChanged_(on);
}

bool Switch::onTouchBegan(const Touch& touch) {
    if (!isHit(touch)) return false;
    wasDragged_ = false;
    grabOffset_ = locationFromTouch(touch).x - thumb_->getPositionX();
    return true;
}

void Switch::onTouchMoved(const Touch& touch) {
    wasDragged_ = true;
    thumb_->stopAllActions();
    moveThumb(std::min(std::max(locationFromTouch(touch).x - grabOffset_, restingX(false)), restingX(true)));
}

void Switch::onTouchEnded(const Touch&) {
    setOn(wasDragged_ ? thumb_->getPositionX() >= getContentSize().width / 2 : !isOn_, true);
}

void Switch::addSide(Node* side, Node* label, Vec2 anchorPoint) {
    // A side must fill the mask from the far end up to the thumb.
    side->setAnchorPoint(anchorPoint);
    side->setScaleX(std::max(1.0f, restingX(true) / std::max(side->getContentSize().width, 1.0f)));
    strip_->addChild(side);
    if (!label) return;
    const float half = getContentSize().width / 2;
    label->setPosition(anchorPoint == anchor::kRight ? -half : half, 0);
    strip_->addChild(label, 1);
}

float Switch::restingX(bool on) const {
    const float inset = thumb_->getContentSize().width / 2;
    return on ? getContentSize().width - inset : inset;
}

void Switch::moveThumb(float x) {
    thumb_->setPositionX(x);
    strip_->setPositionX(x);
}

}  // namespace engine
