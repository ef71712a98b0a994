#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"

namespace engine {
namespace {

constexpr char kGlideTimer[] = "ScrollView.glide";
constexpr int kScrollActionTag = 0x5c011;
constexpr float kAnimatedScrollSeconds = 0.15f;

/// How far a finger may wander, in points, and still tap.
constexpr float kTapSlop = 12;
/// The share of the finger's movement that content pulled past its end follows.
constexpr float kOverscrollFollow = 0.4f;
constexpr double kFlingWindowSeconds = 0.1;

// Speeds in points a second.
constexpr float kMaxSpeed = 8000;
constexpr float kRestingSpeed = 20;
/// A touch on content moving faster than this only stops it.
constexpr float kCatchSpeed = 200;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kOverscrollFriction = 40;
constexpr float kSpringBack = 14;
constexpr float kSnapDistance = 0.5f;

/// One axis of a glide that has reached `position`, and would rest at `limit`.
void slowDown(float& position, float& speed, float limit, bool bounces, float seconds) {
    const float overshoot = position - limit;
    speed *= std::exp(-(overshoot == 0 ? kFriction : kOverscrollFriction) * seconds);
    if (std::abs(speed) < kRestingSpeed || (overshoot != 0 && !bounces)) speed = 0;
    if (speed != 0) return;
    const bool arrives = !bounces || std::abs(overshoot) < kSnapDistance;
    position = arrives ? limit : limit + overshoot * std::exp(-kSpringBack * seconds);
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return makeWith<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
}

ScrollView::ScrollView() : Widget(false) {
    setAnchorPoint(anchor::kMiddle);
    setIgnoreAnchorPointForPosition(true);
    setContainer(Node::create());
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    Node::setContentSize(viewSize);
    if (container) {
        setContainer(container);
    } else {
        container_->setContentSize(viewSize);
    }
    return true;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
    stopScrolling();
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopScrolling();
    Action* notify = act::tween(seconds, guarded(this, [this](float) { onScrolled(); }));
    container_->runAction(act::spawn({act::moveTo(seconds, offset), notify})->tagged(kScrollActionTag));
}

Vec2 ScrollView::minContainerOffset() const {
    const Size spare = getViewSize() - getContainerSize();
    return {spare.width, spare.height};
}

void ScrollView::stopDeceleration() {
    velocity_ = {};
    unschedule(kGlideTimer);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isHit(touch)) return false;
    isDragging_ = true;
    isTouchMoved_ = velocity_.length() > kCatchSpeed;
    stopDeceleration();
    samples_.clear();
    recordSample(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    recordSample(touch);
    if (!isTouchMoved_ && touch.getLocation().distance(touch.getStartLocation()) < kTapSlop) return;
    isTouchMoved_ = true;
    stopScrolling();

    const Vec2 offset = getContentOffset();
    Vec2 movement = along(convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation()));
    const Vec2 overshoot = along(offset + movement - clampOffset(offset + movement));
    if (!bounces_) return moveContainer(offset + movement - overshoot);

    // Only the part of the movement that lies past the end meets resistance.
    const auto pastEnd = [](float moved, float over) { return std::abs(over) < std::abs(moved) ? over : moved; };
    movement -= Vec2(pastEnd(movement.x, overshoot.x), pastEnd(movement.y, overshoot.y)) * (1 - kOverscrollFollow);
    moveContainer(offset + movement);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    recordSample(touch);
    const auto seconds = static_cast<float>(samples_.back().time - samples_.front().time);
    const Vec2 travel = along(samples_.back().point - samples_.front().point);
    letGo(isTouchMoved_ && seconds > 0 ? travel / std::max(seconds, travel.length() / kMaxSpeed) : Vec2());
}

void ScrollView::onTouchCancelled(const Touch&) {
    letGo({});
}

void ScrollView::onScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::attachChild(Node* child, int zOrder, int tag) {
    container_->addChild(child, zOrder, tag);
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 lowest = minContainerOffset();
    return {std::min(std::max(offset.x, lowest.x), 0.0f), std::max(std::min(offset.y, 0.0f), lowest.y)};
}

void ScrollView::setContainer(Node* container) {
    removeChild(container_);
    container_ = container;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(anchor::kBottomLeft);
    Node::attachChild(container, container->getLocalZOrder(), container->getTag());
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::stopScrolling() {
    stopDeceleration();
    container_->stopActionByTag(kScrollActionTag);
}

Vec2 ScrollView::along(Vec2 movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x, direction_ == Direction::Horizontal ? 0 : movement.y};
}

void ScrollView::recordSample(const Touch& touch) {
    const double now = Clock::now();
    samples_.push_back({now, convertToNodeSpace(touch.getLocation())});
    while (now - samples_.front().time > kFlingWindowSeconds) samples_.pop_front();
}

void ScrollView::letGo(Vec2 velocity) {
    isDragging_ = false;
    isTouchMoved_ = false;
    const Vec2 offset = getContentOffset();
    const bool isAtRest = velocity == Vec2() && along(offset - clampOffset(offset)) == Vec2();
    if (isAtRest || container_->getActionByTag(kScrollActionTag)) return;
    velocity_ = velocity;
    schedule(kGlideTimer, 0, [this](float seconds) { glide(seconds); });
}

void ScrollView::glide(float seconds) {
    Vec2 offset = getContentOffset() + velocity_ * seconds;
    const Vec2 limit = clampOffset(offset);
    if (direction_ != Direction::Vertical) slowDown(offset.x, velocity_.x, limit.x, bounces_, seconds);
    if (direction_ != Direction::Horizontal) slowDown(offset.y, velocity_.y, limit.y, bounces_, seconds);
    if (velocity_ == Vec2() && along(offset - limit) == Vec2()) stopDeceleration();
    moveContainer(offset);
}

}  // namespace engine
