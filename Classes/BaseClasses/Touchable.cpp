/*
 * Turns a node's touch events into begin, move and end hooks, letting one touch at a time through
 * for all objects that share `EventControl::isTouching`. `claim` takes that gate and sets
 * `holdsTouch_`; `finish`, `stopListening` and the destructor give it back through `releaseGate`.
 */
#include "BaseClasses/Touchable.h"

#include <utility>

#include "BaseClasses/EventControl.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"

using engine::Touch;

namespace {

/// The node's box around the world position of its anchor. Its own scale counts, and its ancestors' does not.
Rect hitRectOf(const engine::Node& node) {
    const Size size = node.getBoundingBox().size;
    const Vec2 anchorPoint = node.getAnchorPoint();
    // A 100 by 40 box with a middle anchor at (200, 300) starts at (150, 280).
    return {node.convertToWorldSpaceAR({}) - Vec2(size.width * anchorPoint.x, size.height * anchorPoint.y), size};
}

}  // namespace

Touchable::~Touchable() {
    // Without this, an object destroyed during its touch would leave the gate shut for the others.
    releaseGate();
}

void Touchable::setEffectiveNode(const engine::Node* node) {
    if (node) effectiveRect_ = hitRectOf(*node);
}

void Touchable::makeAbsoluteRect() {
    absoluteRect_ = hitRectOf(*node_);
}

void Touchable::startListening() {
    // Lets a repeated call replace the listener instead of adding a second one.
    stopListening();
    touchListener_ = engine::TouchListener::create(swallow_);
    touchListener_->onBegan = [this](const Touch& touch) { return claim(touch.getLocation()); };
    touchListener_->onMoved = [this](const Touch& touch) { touchDidMove(touch.getLocation()); };
    touchListener_->onEnded = [this](const Touch& touch) {
        const Vec2 location = touch.getLocation();
        finish(location, isInEffectiveRect(location) && isTouchInSide(location));
    };
    touchListener_->onCancelled = [this](const Touch& touch) { finish(touch.getLocation(), false); };
    node_->getEventDispatcher()->addListener(touchListener_, node_, touchPriority_);
}

void Touchable::stopListening() {
    if (!touchListener_) return;
    node_->getEventDispatcher()->removeListener(touchListener_);
    touchListener_.reset();
    // Only an object that held a touch is told that it was abandoned.
    if (releaseGate()) touchWasAbandoned();
}

bool Touchable::claim(Vec2 location) {
    if (!isEnabled_ || !touchEnable_ || !node_->isVisible()) return false;
    if (!EventControl::touchEnabled || EventControl::isTouching || holdsTouch_) return false;
    // Measured at each touch, as the node may have moved since the last one.
    makeAbsoluteRect();
    if (!isInEffectiveRect(location) || !isTouchInSide(location) || !isTouchValid()) return false;

    // Set before the hook runs, so that a `stopListening` called from it finds the touch held and
    // frees the gate.
    holdsTouch_ = EventControl::isTouching = true;
    touchDidBegin(location);
    return true;
}

void Touchable::finish(Vec2 location, bool isInside) {
    // The gate is open again before the hook runs, and a touch already abandoned ends without a
    // second report.
    if (releaseGate()) touchDidEnd(location, isInside);
}

bool Touchable::releaseGate() {
    if (holdsTouch_) EventControl::isTouching = false;
    // Returns the old value, so one touch yields true only once.
    return std::exchange(holdsTouch_, false);
}

void Touchable::notify(Callback callback) const {
    if (callback) callback(node_);
}

void Touchable::addCaption(const engine::TTFConfig& font, const std::string& text, Color4B color) {
    auto* label = engine::Label::createWithTTF(font, text, engine::TextHAlignment::Center);
    if (!label) return;
    label->setTextColor(color);
    label->setPosition(node_->getContentSize().center());
    label->setTag(kLabelTag);
    node_->addChild(label);
}

void Touchable::setCaptionColor(Color4B color) {
    if (auto* label = node_->getChildByTag<engine::Label>(kLabelTag)) label->setTextColor(color);
}
