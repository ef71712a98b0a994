#include "engine/ui/PageView.h"

#include <algorithm>

#include "engine/actions/Easing.h"

namespace engine {
namespace {

constexpr char kSlideTimer[] = "PageView.slide";
constexpr float kSlideSeconds = 0.24f;
constexpr float kSlideEaseRate = 2;

}  // namespace

PageView::PageView() : Widget(true) {
    setTouchEnabled(false);
}

void PageView::setContentSize(Size size) {
    Node::setContentSize(size);
    for (const auto& page : pages_) page->setContentSize(size);
    layOutPages();
}

void PageView::insertPage(Node* page, int index) {
    if (!page) return;
    pages_.emplace(pages_.begin() + std::clamp(index, 0, getPageCount()), page);
    page->setContentSize(getContentSize());
    layOutPages();
    addChild(page);
}

void PageView::removePageAtIndex(int index, bool cleanup) {
    Node* page = getPage(index);
    if (!page) return;
    removeChild(page, cleanup);
    pages_.erase(pages_.begin() + index);
    setCurrentPageIndex(currentIndex_);
}

void PageView::removeAllPages() {
    for (const auto& page : std::exchange(pages_, {})) removeChild(page);
    shift_ = 0;
    slideFrom_ = 0;
    setCurrentPageIndex(currentIndex_);
}

Node* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages_[index].get() : nullptr;
}

void PageView::setCurrentPageIndex(int index) {
    currentIndex_ = std::clamp(index, kNoPage, std::max(getPageCount() - 1, 0));
    layOutPages();
}

void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    // The very first page is simply there.
    if (currentIndex_ != kNoPage) shift_ += (index - currentIndex_) * getContentSize().width;
    setCurrentPageIndex(index);
    slideFrom_ = shift_;
    slideElapsed_ = 0;
    schedule(kSlideTimer, 0, [this](float seconds) { slide(seconds); });
}

void PageView::movePages(float distance) {
    shift_ += distance;
    layOutPages();
}

void PageView::onTouchMoved(const Touch& touch) {
    // The finger takes over from a scroll, which counts as ended where it is.
    if (isScheduled(kSlideTimer)) finishScroll();
    if (!getPage(currentIndex_)) return;
    const float width = getContentSize().width;
    const float moved = convertToNodeSpace(touch.getLocation()).x - convertToNodeSpace(touch.getPreviousLocation()).x;
    shift_ = std::clamp(shift_ + moved, (currentIndex_ + 1 - getPageCount()) * width, currentIndex_ * width);
    layOutPages();
}

void PageView::handleReleaseLogic() {
    if (!getPage(currentIndex_)) return;
    const float half = getContentSize().width / 2;
    const int turn = shift_ <= -half ? 1 : shift_ >= half ? -1 : 0;
    scrollToPage(std::clamp(currentIndex_ + turn, 0, getPageCount() - 1));
}

void PageView::layOutPages() {
    const int shown = std::max(currentIndex_, 0);
    for (int i = 0; i < getPageCount(); ++i) pages_[i]->setPosition((i - shown) * getContentSize().width + shift_, 0);
}

void PageView::slide(float seconds) {
    slideElapsed_ += seconds;
    const bool hasArrived = slideFrom_ == 0 || slideElapsed_ >= kSlideSeconds;
    shift_ = hasArrived ? 0 : slideFrom_ * (1 - easing::out(slideElapsed_ / kSlideSeconds, kSlideEaseRate));
    layOutPages();
    if (hasArrived) finishScroll();
}

void PageView::finishScroll() {
    unschedule(kSlideTimer);
    for (const auto& listener : std::vector(turnListeners_)) listener();
}

}  // namespace engine
