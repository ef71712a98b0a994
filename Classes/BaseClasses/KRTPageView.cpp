/*
 * Fills page containers through a callback, decides on release whether a drag turns the page, and
 * runs the automatic turning and the loop. A page counts as filled once it has a child. In a loop
 * the containers themselves are moved, so an index is only a current place; firstPageHome_
 * converts it to the place the page had at first. A touch stops the timer and its release starts
 * it again.
 */
#include "BaseClasses/KRTPageView.h"

#include <algorithm>
#include <utility>

#include "UtilClasses/Print.h"
#include "engine/base/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr char kAutoScrollTimer[] = "KRTPageView.autoScroll";
}  // namespace

bool KRTPageView::init() {
    setCurrentPageIndex(kNoPage);
    return PageView::init();
}

void KRTPageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    PageView::scrollToPage(index);
    // With five pages and a first page from place 4, index 1 gives (4 + 1) % 5 = 0.
    if (isLoop_) loopTypeIndex_ = (firstPageHome_ + index) % getPageCount();
    renderPage(index);
    if (!rendersNeighboursOnDrag_ && !std::exchange(isNeighbourPagesRendered_, true)) renderNeighbours(index);
}

void KRTPageView::renderPage(int index) {
    Node* page = getPage(index);
    if (!page || page->getChildrenCount() > 0) return;
    // The callback has to add a child, or the page is taken for empty and filled again next time.
    // Outside a loop firstPageHome_ is 0 and the index passes unchanged.
    if (renderPage_) return renderPage_(page, (firstPageHome_ + index) % getPageCount());
    LOG("FATEL ERROR: _renderPage is null!");
}

void KRTPageView::releasePageResource(int index) {
    Node* page = getPage(index);
    if (!page) return;
    // Must run before the children go, as the textures are found through them. Only direct
    // children are looked at.
    for (const auto& child : page->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->getTexture()) engine::TextureCache::getInstance()->removeTexture(sprite->getTexture());
    }
    page->removeAllChildren();
}

void KRTPageView::lazyLoadingPage(int index) {
    // With three pages, two steps one way is the neighbour on the other side, which would be
    // emptied. With four, both calls reach the same page, opposite the one on show.
    if (totalNumberOfPageViews_ >= 4) {
        releasePageResource(wrapped(index, -2));
        releasePageResource(wrapped(index, 2));
    }
    renderNeighbours(index);
}

int KRTPageView::wrapped(int index, int steps) const {
    // Adding the count keeps the left operand from going negative: one step back from 0 of 5 gives
    // 4. The count must not be zero, which both callers check.
    return (index + steps + totalNumberOfPageViews_) % totalNumberOfPageViews_;
}

void KRTPageView::renderNeighbours(int index) {
    if (totalNumberOfPageViews_ <= 1) return;
    renderPage(wrapped(index, -1));
    renderPage(wrapped(index, 1));
}

bool KRTPageView::onTouchBegan(const engine::Touch& touch) {
    if (!PageView::onTouchBegan(touch)) return false;
    unschedule(kAutoScrollTimer);
    return true;
}

void KRTPageView::onTouchMoved(const engine::Touch& touch) {
    if (!touchStartTime_) {
        touchStartTime_ = engine::Clock::now();
        // A drag shows the neighbours; a tap on a page needs none.
        if (rendersNeighboursOnDrag_) renderNeighbours(std::max(getCurrentPageIndex(), 0));
    }
    PageView::onTouchMoved(touch);
}

void KRTPageView::handleReleaseLogic() {
    scheduleAutoScroll();
    // Cleared before any return, so the next drag is timed afresh. An empty value means that the
    // finger never moved.
    const auto startTime = std::exchange(touchStartTime_, std::nullopt);
    const int current = getCurrentPageIndex();
    LOG("_curPageIdx = %d", current);
    if (!getPage(current)) return;
    // A mere tap turns nothing, however far a scroll under way has shifted the pages.
    if (!startTime) return scrollToPage(current);

    const double elapsed = engine::Clock::now() - *startTime;
    LOG("スクロールタイム = %f", elapsed);
    const float shift = getPageShift();
    // At a width of 640, a shift of -70 within 0.2 seconds turns to the next page; the same shift
    // in 0.4 seconds springs back, being under 320.
    const bool isFlick = std::abs(shift) >= distanceThresholdForFlick_ && elapsed < timeThresholdForFlick_;
    if (!isFlick && std::abs(shift) < getContentSize().width / 2) return scrollToPage(current);
    const int target = shift < 0 ? current + 1 : current - 1;
    if (getPage(target)) return scrollToPage(target);
    // There is no page on that side, so the shift is undone.
    movePages(-shift);
}

void KRTPageView::setAutoScroll(float seconds) {
    // The interval is not kept in this case, so the pages have to be added before the call.
    if (getPageCount() <= 2) return;
    autoScrollInterval_ = seconds;
    scheduleAutoScroll();
}

void KRTPageView::scheduleAutoScroll() {
    if (autoScrollInterval_) schedule(kAutoScrollTimer, *autoScrollInterval_, [this](float) { runAutoScroll(); });
}

void KRTPageView::runAutoScroll() {
    const int next = getCurrentPageIndex() + 1;
    scrollToPage(isLoop_ || next < getPageCount() ? next : 0);
}

void KRTPageView::setLoop() {
    // The exchange keeps a second call from adding a second listener, which would rotate the pages
    // twice per turn.
    if (!std::exchange(isLoop_, true)) addTurnListener([this] { runLoop(); });
}

void KRTPageView::runLoop() {
    const int last = getPageCount() - 1;
    if (last < 1) return;
    if (getCurrentPageIndex() == 0) {
        // Pages 0 1 2 with 0 on show become 2 0 1. firstPageHome_ is then 2 and the current index
        // 1, which still maps to page 0: (2 + 1) % 3.
        movePage(last, 0);
        firstPageHome_ = (firstPageHome_ + last) % getPageCount();
        setCurrentPageIndex(1);
    } else if (getCurrentPageIndex() == last) {
        movePage(0, last);
        firstPageHome_ = (firstPageHome_ + 1) % getPageCount();
        setCurrentPageIndex(last - 1);
    }
}

void KRTPageView::movePage(int from, int to) {
    // Holds the page while it belongs to no parent; without this reference it could be destroyed
    // before it is inserted again.
    const RefPtr<Node> page = getPage(from);
    removePageAtIndex(from, false);
    insertPage(page, to);
}
