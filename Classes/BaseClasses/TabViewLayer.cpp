/*
 * Slides a row of tabs by moving the whole layer, which stands at minus n tab widths to show tab
 * n. A touch fills the drag record, pulls the layer within its bounds and, on ending, settles it
 * on a neighbouring tab or back where it began. While a slide runs, a flag turns away new touches
 * and animated tab changes.
 */
#include "BaseClasses/TabViewLayer.h"

#include <algorithm>
#include <utility>

#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace act = engine::act;
using engine::Touch;

namespace {

/// A drag longer than this changes the tab however slow it is.
constexpr float kSwipeDistance = 200;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

engine::Scene* TabViewLayer::wrapInScene() {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(create());
    return scene;
}

bool TabViewLayer::init() {
    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch&) { onTouchEnded(); };
    listener->onCancelled = [this](const Touch&) { onTouchCancelled(); };
    getEventDispatcher()->addListener(listener, this);
    return Layer::init();
}

void TabViewLayer::addTab(Node* tab) {
    if (!tab) return;
    tabs_.emplace_back(tab);
    // The tab's position is not set here; tab n has to stand n tab widths to the right.
    addChild(tab);
}

void TabViewLayer::goToTab(int index, float seconds) {
    const float target = -index * getTabWidth();
    if (!getTab(index) || isAnimating_ || getPositionX() == target) return;
    if (startAnimationCallback_) startAnimationCallback_();
    // The end callback runs with the flag still set, so an animated change asked for inside it is
    // refused. A swipe clears the flag first.
    runAction(act::sequence({act::moveTo(seconds, {target, getPositionY()}), act::call(endAnimationCallback_),
                             act::call([this] { isAnimating_ = false; })}));
    isAnimating_ = true;
    selectedIndex_ = index;
}

void TabViewLayer::goToTabWithoutAnimation(int index) {
    // Jumps at once and runs neither the start nor the end callback.
    const float target = -index * getTabWidth();
    if (!getTab(index) || index == selectedIndex_ || getPositionX() == target) return;
    setPositionX(target);
    selectedIndex_ = index;
}

bool TabViewLayer::onTouchBegan(const Touch& touch) {
    // A filled drag record means that another finger holds the tabs.
    if (isAnimating_ || drag_ || !isTouchInSide(convertToNodeSpace(touch.getLocation()))) return false;
    drag_ = Drag{getPositionX(), {}};
    return true;
}

void TabViewLayer::onTouchMoved(const Touch& touch) {
    if (!isEnableToScroll_) return;
    // Timed from the first movement, so resting the finger beforehand does not spoil a flick.
    if (!drag_->moveStartTime) drag_->moveStartTime = engine::Clock::now();
    const Vec2 movement = convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation());
    setPosition(boundLayerPos(getPosition() + movement));
}

void TabViewLayer::onTouchEnded() {
    // Emptied before any return, or the next touch would be refused.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    // A tab change may have started during the drag; its slide is left to finish.
    if (isAnimating_) return;
    const float moved = getPositionX() - drag.startX;
    if (moved == 0 || !isEnableToScroll_ || !drag.moveStartTime) {
        LOG("スクロールしなかった");
        if (touchEndCallback_) touchEndCallback_();
        return;
    }
    const double elapsed = engine::Clock::now() - *drag.moveStartTime;
    LOG("スクロールタイム = %f", elapsed);
    const bool isFlick = std::abs(moved) > distanceThresholdForFlick_ && elapsed < timeThresholdForFlick_;
    const bool isSwipe = isFlick || std::abs(moved) > kSwipeDistance;
    if (isSwipe && moved < 0 && getPositionX() > getMinX()) {
        LOG("swipe from right to left, so show right");
        settle(drag, 1);
    } else if (isSwipe && moved > 0 && getPositionX() < 0) {
        LOG("swipe from left to right, so show left");
        settle(drag, -1);
    } else {
        settle(drag, 0);
    }
}

void TabViewLayer::onTouchCancelled() {
    // The next swipe is measured from here, so the tabs must not stay between two places.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    if (!isAnimating_ && drag.moveStartTime) settle(drag, 0);
}

void TabViewLayer::settle(const Drag& drag, int step) {
    selectedIndex_ += step;
    isAnimating_ = true;
    // Reckoned from where the drag began: from -640 with tabs 640 wide, a step of 1 goes to -1280,
    // -1 to 0, and 0 back to -640. Only a real step runs the end callback.
    runAction(act::sequence({act::moveTo(kSettleSeconds, {drag.startX - step * getTabWidth(), getPositionY()}),
                             act::call([this] { isAnimating_ = false; }),
                             step == 0 ? nullptr : act::call(endAnimationCallback_)}));
}

Vec2 TabViewLayer::boundLayerPos(Vec2 position) const {
    // Keeps y, so a drag moves the tabs sideways only. The lower bound must not exceed 0.
    return {std::clamp(position.x, getMinX(), 0.0f), getPositionY()};
}

bool TabViewLayer::isTouchInSide(Vec2 point) const {
    const Size size = getContentSize();
    // Takes the whole row, as the point moves with the layer: three tabs on a layer 640 wide
    // accept x up to 1920.
    return !tabs_.empty() && Rect(0, 0, size.width * getTabsCount(), size.height).contains(point);
}
