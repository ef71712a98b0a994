/*
 * Wraps an engine scroll view and marks the sides on which content is still hidden, with arrows,
 * edge shades or both. The wrapper is the inner view's delegate, so scrolling comes back through
 * `scrollViewDidScroll`, which refreshes both kinds of mark. They rest on the same two measures:
 * the negated offset for left and bottom, and `hiddenBeyond` for right and top. Arrows and
 * gradients are optional and are made on demand after `init`; until then their checks do nothing.
 */
#include "BaseClasses/CustomScrollView.h"

#include "BaseClasses/MakeWithInit.h"
#include "BaseClasses/ScrollDecoration.h"
#include "BaseClasses/WidgetImages.h"
#include "engine/actions/Actions.h"

using engine::ScrollView;

namespace {

constexpr float kArrowMargin = 20;
constexpr float kArrowScale = 0.5f;
constexpr float kSwayDistance = 30;
constexpr float kSwaySeconds = 0.75f;
constexpr float kStepSeconds = 0.3f;

}  // namespace

CustomScrollView* CustomScrollView::create(Size viewSize, Size containerSize, Node* container, bool isHorizontal) {
    return makeWithInit<CustomScrollView>(viewSize, containerSize, container, isHorizontal);
}

bool CustomScrollView::init(Size viewSize, Size containerSize, Node* container, bool isHorizontal) {
    // `hiddenBeyond` and `step` work from this copy, so it must agree with the content size given
    // to the inner view.
    containerSize_ = containerSize;
    moveDistance_ = viewSize.width;
    setContentSize(viewSize);
    scrollView_ = ScrollView::create(viewSize, container);
    scrollView_->setDirection(isHorizontal ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
    scrollView_->setContentSize(containerSize);
    scrollView_->setDelegate(this);
    addChild(scrollView_);
    return true;
}

void CustomScrollView::scrollViewDidScroll(ScrollView*) {
    if (gradientMode_ != gradientType::None) checkGradient();
    checkArrowBtnAllowDisplay();
}

// The offset falls from 0 to view minus content as the view moves right or up. With a view 400
// wide, content 1000 wide and an offset of -100, this gives -100 + 600 = 500. Content smaller than
// the view gives a negative value at offset 0, which counts as nothing hidden.
Vec2 CustomScrollView::hiddenBeyond() const {
    const Size excess = containerSize_ - getContentSize();
    return scrollView_->getContentOffset() + Vec2(excess.width, excess.height);
}

void CustomScrollView::addArrow() {
    placeArrow(left_, widget_image::kArrowLeft, kArrowMargin, 1);
    left_.button->setTouchEndCallback([this](Node*) { didTapLeftArrow(); });
    placeArrow(right_, widget_image::kArrowRight, getContentSize().width - kArrowMargin, -1);
    right_.button->setTouchEndCallback([this](Node*) { didTapRightArrow(); });
    checkArrowBtnAllowDisplay();
}

void CustomScrollView::placeArrow(Arrow& arrow, const char* image, float defaultX, int direction) {
    const Vec2 position = arrow.position == Vec2() ? Vec2(defaultX, getContentSize().height / 2) : arrow.position;
    arrow.button = KRTButton::create(image);
    arrow.button->setPosition(position);
    arrow.button->setScale(kArrowScale);
    arrow.button->runAction(scroll_decoration::makeSway(position, direction * kSwayDistance, kSwaySeconds));
    addChild(arrow.button);
}

void CustomScrollView::didTapLeftArrow() {
    step(left_, 1, -scrollView_->getContentOffset().x, moveDistance_);
}

void CustomScrollView::didTapRightArrow() {
    step(right_, -1, hiddenBeyond().x, getContentSize().width);
}

void CustomScrollView::step(const Arrow& arrow, int direction, float remaining, float fullStep) {
    if (!arrow.button || !arrow.button->isVisible() || remaining <= 0) return;
    // A tap during a running scroll or a drag is dropped, so the target is not worked out from an
    // offset that is still changing.
    if (scrollView_->getContainer()->getNumberOfRunningActions() > 0 || scrollView_->isDragging()) return;

    // With a view and move distance of 400, content of 1000 and an offset of -400, a right tap has
    // 200 left: it goes to the end at -600 in 0.3 * 200 / 400 = 0.15 seconds.
    const bool isLastStep = remaining < moveDistance_;
    const float seconds = isLastStep ? kStepSeconds * remaining / fullStep : kStepSeconds;
    const float end = direction > 0 ? 0 : getContentSize().width - containerSize_.width;
    const float target = isLastStep ? end : scrollView_->getContentOffset().x + direction * moveDistance_;
    // A leftover fling would otherwise go on moving the content against the timed scroll.
    scrollView_->stopDeceleration();
    scrollView_->setContentOffsetInDuration({target, 0}, seconds);
    if (arrow.callback) runAction(engine::act::after(seconds, arrow.callback));
}

void CustomScrollView::checkArrowBtnAllowDisplay() {
    if (!left_.button) return;
    left_.button->setVisible(scrollView_->getContentOffset().x < 0);
    right_.button->setVisible(hiddenBeyond().x > 0);
}

void CustomScrollView::addGradient(gradientType type) {
    engine::verify(type != gradientType::None, "type err");
    // The mode must be set before `checkGradient` runs below, which takes its axis from it.
    gradientMode_ = type;
    const Size size = getContentSize();
    if (type == gradientType::Horizontal) {
        minGradient_ = placeGradient(size.height, 90, anchor::kLeft);
        maxGradient_ = placeGradient(size.height, -90, anchor::kRight);
    } else {
        minGradient_ = placeGradient(size.width, 0, anchor::kBottom);
        maxGradient_ = placeGradient(size.width, 180, anchor::kTop);
    }
    checkGradient();
}

engine::Node* CustomScrollView::placeGradient(float length, float rotation, Vec2 edge) {
    Node* gradient = scroll_decoration::makeEdgeGradient(length, rotation);
    gradient->setAnchorPoint(anchor::kBottom);
    gradient->setPosition(getContentSize().width * edge.x, getContentSize().height * edge.y);
    addChild(gradient);
    return gradient;
}

void CustomScrollView::checkGradient() {
    if (!minGradient_) return;
    const auto axis = gradientMode_ == gradientType::Horizontal ? &Vec2::x : &Vec2::y;
    minGradient_->setOpacity(scrollView_->getContentOffset().*axis < 0 ? 255 : 0);
    maxGradient_->setOpacity(hiddenBeyond().*axis > 0 ? 255 : 0);
}
