/*
 * Makes a few banners look like an endless row. The view rests on the middle one of five pages,
 * and a drag, an arrow or the timer only scrolls to a neighbour. Once the turn is over,
 * `pageViewDidTurning` moves pages from one end to the other until the shown one is in the middle
 * again, updates `current_` and tells the delegate.
 */
#include "Layers/Banner/BannerPageView.h"

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "engine/base/Clock.h"
#include "layouts/home/my_page.h"

namespace {

using Arrows = layout::banner::PagingArrows;

// The current banner rests here, with two pages on either side for quick drags.
constexpr int kMiddlePage = 2;
constexpr int kLastPage = 4;
constexpr float kAutoScrollSeconds = 6;
constexpr char kAutoScrollTimer[] = "autoScroll";
/// How far an arrow sways towards the way it turns the banner.
constexpr float kNudge = 20;

}  // namespace

bool BannerPageView::initWithBannerLayers(const RefList<LayerBanner>& layers, Size size) {
    if (!PageView::init()) return false;
    setTouchEnabled(true);
    addTurnListener([this] { pageViewDidTurning(); });
    setContentSize(size);
    layers_ = layers;
    // An empty strip gets neither pages nor a timer.
    if (layers_.empty()) return true;
    initPages();
    initPagingButton();
    startAutoScroll();
    return true;
}

int BannerPageView::indexAt(int offset) const {
    const int count = static_cast<int>(layers_.size());
    // `%` keeps the sign in C++, hence the second round: with three banners, offset -1 from banner
    // 0 gives -1, then 2.
    return ((current_ + offset) % count + count) % count;
}

engine::Node* BannerPageView::makePage(int offset) const {
    Node* page = Node::create();
    page->setContentSize(getContentSize());
    // A node has one parent, and with fewer than five banners the same one stands on several
    // pages, so each page gets a copy.
    page->addChild(layers_[indexAt(offset)]->clone());
    return page;
}

void BannerPageView::initPages() {
    if (layers_.size() == 1) return addPage(makePage(0));
    // With three banners and the first one current, the pages hold banners 1, 2, 0, 1, 2.
    for (int page = 0; page <= kLastPage; ++page) addPage(makePage(page - kMiddlePage));
    setCurrentPageIndex(kMiddlePage);
}

void BannerPageView::initPagingButton() {
    if (layers_.size() < 2) return;
    for (const PagingButtonType type : {PagingButtonType::Back, PagingButtonType::Forward}) {
        const bool isBack = type == PagingButtonType::Back;
        const int spot = isBack ? Arrows::kBack : Arrows::kForward;
        auto* arrow = place(this, KRTButton::create(partPicture(Arrows::kPath, spot)), {}, anchor::kMiddle, 1);
        arrange(Arrows::kPath, {{spot, arrow}});
        arrow->setTag(static_cast<int>(type));
        arrow->runAction(CommonAction::animationNudge(arrow->getPosition(), isBack ? kNudge : -kNudge));
        onTap(arrow, [this, type] { onPushPagingButton(type); });
    }
}

void BannerPageView::onPushPagingButton(PagingButtonType type) {
    // This only scrolls; `current_` follows when the turn is over.
    scrollToPage(type == PagingButtonType::Back ? kMiddlePage - 1 : kMiddlePage + 1);
    startAutoScroll();
}

void BannerPageView::startAutoScroll() {
    // Dropping the running timer makes the full six seconds count from now.
    unschedule(kAutoScrollTimer);
    schedule(kAutoScrollTimer, kAutoScrollSeconds, [this](float seconds) { autoScroll(seconds); });
}

void BannerPageView::autoScroll(float) {
    scrollToPage(kMiddlePage + 1);
}

bool BannerPageView::onTouchBegan(const engine::Touch& touch) {
    // A touch elsewhere on the screen never ends here, so it must not stop the timer.
    if (!PageView::onTouchBegan(touch)) return false;
    // The row does not turn by itself under the finger; `handleReleaseLogic` starts the timer
    // again.
    unschedule(kAutoScrollTimer);
    return true;
}

void BannerPageView::onTouchMoved(const engine::Touch& touch) {
    // Timed from the first movement, so resting the finger beforehand does not make a flick slow.
    if (moveStart_ == 0) moveStart_ = engine::Clock::now();
    PageView::onTouchMoved(touch);
}

void BannerPageView::handleReleaseLogic() {
    // Taking the start also clears it for the next drag.
    const bool isQuick = engine::Clock::now() - std::exchange(moveStart_, 0) < getTimeThresholdForFlick();
    if (getPageCount() == 0) return;
    startAutoScroll();

    const float shift = getPageShift();
    const bool turns =
        std::abs(shift) >= getContentSize().width / 2 || (isQuick && std::abs(shift) >= getDistanceThresholdForFlick());
    // A shift to the left is negative and leads to the next page. At a width of 600, a shift of
    // -300 turns at any speed, one of -80 turns after 0.2 seconds but not after 0.4.
    const int target = getCurrentPageIndex() + (!turns ? 0 : shift < 0 ? 1 : -1);
    // Where no page lies that way, as with a single banner, the row slides back by its shift.
    getPage(target) ? scrollToPage(target) : movePages(-shift);
}

void BannerPageView::pageViewDidTurning() {
    if (layers_.size() < 2) return;
    // Quick drags can have gone two pages before the row comes to rest.
    for (int page = getCurrentPageIndex(); page < kMiddlePage; ++page) {
        // Each pass mends one page of the turn. The new front page is three places before the old
        // current banner, which is two before the new one, so it must be made before `current_`
        // changes.
        removePageAtIndex(kLastPage);
        insertPage(makePage(-kMiddlePage - 1), 0);
        current_ = indexAt(-1);
    }
    for (int page = getCurrentPageIndex(); page > kMiddlePage; --page) {
        removePageAtIndex(0);
        addPage(makePage(kMiddlePage + 1));
        current_ = indexAt(1);
    }
    // The banner in view now lies on the middle page, and the delegate finds `current_` already up
    // to date.
    setCurrentPageIndex(kMiddlePage);
    if (delegate_) delegate_->bannerPageViewDidTurning(this);
}
