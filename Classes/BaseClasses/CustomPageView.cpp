/*
 * Wraps a page view with arrow buttons and a row of page dots. Its pages come from ready nodes,
 * start out blank, or are filled by a source when they are needed. An arrow tap only asks the page
 * view to scroll; the view's turn listener then leads to `didScrollPageView`, which updates the
 * index, dots, callbacks and arrows. `pageView_` stays null when there was nothing to show at
 * creation, which is why many methods test it.
 */
#include "BaseClasses/CustomPageView.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/MakeWithInit.h"
#include "BaseClasses/ScrollDecoration.h"
#include "BaseClasses/WidgetImages.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

enum ZOrder { kArrowZOrder = 1000, kIndicatorZOrder = 1010 };
constexpr int kIndicatorTag = 0;

constexpr float kArrowMargin = 10;
constexpr float kNudgeDelay = 0.3f;
constexpr float kNudgeSeconds = 0.5f;
constexpr float kNudgeDistance = 5;
constexpr float kFadeSeconds = 0.2f;

constexpr float kIndicatorHeight = 20;
constexpr float kIndicatorY = 13;
constexpr int kIndicatorFontSize = 14;
constexpr int kDotPitch = 35;
/// Dots that would start left of this share of a page's width give way to a text.
constexpr float kDotMarginShare = 0.15f;

}  // namespace

CustomPageView* CustomPageView::create(Size viewSize, Size pageSize, const Children& nodes, int initialPage) {
    return makeWithInit<CustomPageView>(viewSize, pageSize, nodes, initialPage);
}

CustomPageView* CustomPageView::createFor(const std::string& path, int tag, const Children& nodes, int initialPage) {
    // A number that the layout does not give counts as 0.
    const auto number = [&](const char* key) { return partNumber(path, tag, key).value_or(0); };
    return create({number("width"), number("height")}, {number("page_width"), number("page_height")}, nodes,
                  initialPage);
}

CustomPageView* CustomPageView::create(Size viewSize, Size pageSize, int pageCount, int initialPage) {
    return makeWithInit<CustomPageView>(viewSize, pageSize, pageCount, initialPage);
}

CustomPageView* CustomPageView::create(Size viewSize, Size pageSize, int pageCount, PageSource source,
                                       int initialPage) {
    return makeWithInit<CustomPageView>(viewSize, pageSize, pageCount, std::move(source), initialPage);
}

// Without nodes this succeeds but makes no page view. The starting page is not scrolled to here
// but in `onEnterTransitionDidFinish`.
bool CustomPageView::init(Size viewSize, Size pageSize, const Children& nodes, int initialPage) {
    initialPage_ = initialPage;
    // The size must be set before `creatKRTPageView`, which places the page view by it.
    setContentSize(viewSize);
    if (nodes.empty()) return true;
    creatKRTPageView(pageSize);
    pageNodes_ = nodes;
    createLayoutFromVector();
    initPagingButton();
    updatePageDot();
    return true;
}

// Makes blank pages for the caller to fill. Unlike the other two forms it fails on a count below
// 1, sets its starting page at once, and gets no dots, because it has neither nodes nor a source.
bool CustomPageView::init(Size viewSize, Size pageSize, int pageCount, int initialPage) {
    if (pageCount <= 0) return false;
    initialPage_ = currentPageIndex_ = initialPage;
    setContentSize(viewSize);
    creatKRTPageView(pageSize);
    for (int i = 0; i < pageCount; ++i) pageView_->addPage(Node::create());
    pageView_->setDefaultPage(initialPage);
    pageView_->setTotalNumberOfPageViews(pageCount);
    initPagingButton();
    return true;
}

// A count below 1 gives an empty view rather than a failure.
bool CustomPageView::init(Size viewSize, Size pageSize, int pageCount, PageSource source, int initialPage) {
    initialPage_ = initialPage;
    setContentSize(viewSize);
    if (pageCount <= 0) return true;
    creatKRTPageView(pageSize);
    hasPageSource_ = true;
    for (int i = 0; i < pageCount; ++i) pageView_->addPage(Node::create());
    pageView_->setTotalNumberOfPageViews(pageCount);
    // Must be set before `renderPage` is called below. A source that returns null leaves its page
    // blank.
    pageView_->setRenderPage([source = std::move(source)](Node* page, int index) {
        if (Node* node = source(index)) {
            node->setPosition(page->getContentSize().center());
            page->addChild(node);
        }
    });
    // The page on show is made with the view, as pages of nodes are; the others only when they may be seen.
    pageView_->renderNeighboursOnDrag();
    pageView_->renderPage(initialPage);
    initPagingButton();
    updatePageDot();
    return true;
}

void CustomPageView::creatKRTPageView(Size pageSize) {
    pageView_ = KRTPageView::create();
    pageView_->setTouchEnabled(true);
    pageView_->setContentSize(pageSize);
    pageView_->setAnchorPoint(anchor::kTopLeft);
    // The page view hangs from the top edge and is centred across: pages 500 wide in a view 640
    // wide start at x 70.
    pageView_->setPosition((getContentSize().width - pageSize.width) / 2, getContentSize().height);
    pageView_->addTurnListener(engine::guarded(this, [this] { didScrollPageView(); }));
    addChild(pageView_);
    // A mark lifted on a page, as a thumbnail's worn mark, lies over the arrows.
    setGathersLifted(true);
}

void CustomPageView::createLayoutFromVector() {
    for (const auto& node : pageNodes_) {
        Node* page = Node::create();
        // The page joins the view before its size is read, since a new node has no size of its own
        // by which to centre the content.
        pageView_->addPage(page);
        node->removeFromParent(false);
        node->setPosition(page->getContentSize().center());
        page->addChild(node);
    }
    // Taken from the page view, so pages that were there before this call count too.
    pageView_->setTotalNumberOfPageViews(pageView_->getPageCount());
}

void CustomPageView::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    const bool isFilled = !pageNodes_.empty() || hasPageSource_;
    // Scrolls only while no page has been chosen, so entering again keeps the page that the player
    // had reached.
    if (pageView_ && isFilled && pageView_->getCurrentPageIndex() == KRTPageView::kNoPage) {
        pageView_->scrollToPage(initialPage_);
    }
}

// When the view was created empty there is no page view, and the nodes are only stored.
void CustomPageView::setPageViewArray(const Children& nodes) {
    pageNodes_ = nodes;
    if (!pageView_) return;
    createLayoutFromVector();
    // The arrows may not exist yet, as `initPagingButton` makes none for a single page.
    if (!hasArrows()) initPagingButton();
    updateArrowVisibility();
    updatePageDot();
}

// Takes effect only with 3 or more pages. Both arrows are shown at full scale first, because an
// end page may have hidden one and the later updates leave the arrows of a loop alone.
void CustomPageView::setPageViewInfiniteLoop() {
    if (!pageView_ || pageView_->getPageCount() <= 2) return;
    forEachArrow([this](Arrow& arrow) {
        arrow.button->setVisible(true);
        arrow.button->setScale(arrowScale_);
    });
    isInfiniteLoop_ = true;
    pageView_->setLoop();
}

void CustomPageView::setDoRenderPageCallback(KRTPageView::RenderPage render) {
    if (pageView_) pageView_->setRenderPage(std::move(render));
}

// Runs when the page view reports a turn, which may also end on the page where it began. In a loop
// each report counts as a change.
void CustomPageView::didScrollPageView() {
    const int shown = isInfiniteLoop_ ? pageView_->getLoopTypeIndex() : pageView_->getCurrentPageIndex();
    const bool hasChanged = isInfiniteLoop_ || shown != currentPageIndex_;
    if (hasChanged) {
        currentPageIndex_ = shown;
        LOG("page index: %ld", static_cast<long>(shown));
        updatePageDot();
        // Loads lazily only outside a loop and only when a render callback is set.
        if (!isInfiniteLoop_ && pageView_->getRenderPage()) pageView_->lazyLoadingPage(shown);
    }
    // The callback is copied, so it may replace the stored one while it runs. The index and dots
    // are already up to date by then.
    if (const PageCallback callback = hasChanged ? didChangePageCallback_ : pageUnchangedCallback_) callback(shown);
    updateArrowVisibility();
}

void CustomPageView::initPagingButton() {
    if (pageView_->getPageCount() <= 1) return;
    const Size size = getContentSize();
    // Level with the middle of the pages, which hang from the top: a view 400 high with pages 300
    // high gives 250.
    const float y = size.height - pageView_->getContentSize().height / 2;
    auto* back = KRTButton::create(widget_image::kArrowLeft);
    back->setPosition(kArrowMargin + back->getContentSize().width / 2, y);
    setBackButton(back);
    auto* next = KRTButton::create(widget_image::kArrowRight);
    next->setPosition(size.width - kArrowMargin - next->getContentSize().width / 2, y);
    setNextButton(next);
    // Applies the visibility and scale that may have been chosen before the arrows existed.
    setArrowsVisible(isArrowsVisible_);
    setArrorwsScale(arrowScale_);
    setIsPagingButtonAnimation(true);
}

// The button must already be in its place, because that position is kept as the one it returns to
// after each nudge. An earlier button is removed, and null changes nothing.
void CustomPageView::setArrow(Arrow& arrow, KRTButton* button) {
    if (!button) return;
    if (arrow.button) arrow.button->removeFromParent();
    arrow.button = button;
    arrow.restPosition = button->getPosition();
    // A press stops the nudge, so the button does not move under the finger; `didTapArrow` starts
    // it again.
    button->setTouchBeganCallback([](Node* sender) { sender->stopAllActions(); });
    button->setTouchEndCallback([this, &arrow](Node*) { didTapArrow(arrow); });
    addChild(button, kArrowZOrder);
}

void CustomPageView::forEachArrow(const std::function<void(Arrow&)>& visit) {
    for (Arrow* arrow : {&back_, &next_}) {
        if (arrow->button) visit(*arrow);
    }
}

void CustomPageView::didTapArrow(const Arrow& arrow) {
    if (!arrow.button->isVisible() || !pageView_) return;
    const int count = pageView_->getPageCount();
    // In a loop `currentPageIndex_` holds the loop's own index, so the page view's index is used
    // for scrolling.
    int target = (isInfiniteLoop_ ? pageView_->getCurrentPageIndex() : currentPageIndex_) + arrow.step;
    // Wraps round at the ends: with 5 pages a target of -1 becomes 4 and a target of 5 becomes 0.
    // In a loop the target is passed on as it is.
    if (!isInfiniteLoop_) target = target < 0 ? count - 1 : target < count ? target : 0;
    pageView_->scrollToPage(target);
    setIsPagingButtonAnimation(true);
}

void CustomPageView::setIsPagingButtonAnimation(bool nudges) {
    if (!hasArrows()) return;
    forEachArrow([nudges](Arrow& arrow) {
        arrow.button->stopAllActions();
        // Back to the rest position first, since an action stopped halfway would leave the arrow
        // out of place.
        arrow.button->setPosition(arrow.restPosition);
        if (nudges) arrow.button->runAction(getPagingButtonAnimation(arrow));
    });
}

engine::Action* CustomPageView::getPagingButtonAnimation(const Arrow& arrow) {
    // The sway goes against the arrow's step: a step of 1 gives an offset of -5.
    auto* sway = scroll_decoration::makeSway(arrow.restPosition, -arrow.step * kNudgeDistance, kNudgeSeconds);
    return act::sequence({act::delay(kNudgeDelay), sway});
}

// Shows an arrow only if there is a page on its side. Loops, and arrows that the owner has hidden,
// are left as they are.
void CustomPageView::updateArrowVisibility() {
    if (!hasArrows() || isInfiniteLoop_ || !isArrowsVisible_) return;
    // An index below 0, as before any page is chosen, counts as the first page.
    const int shown = std::max(pageView_->getCurrentPageIndex(), 0);
    forEachArrow([&](Arrow& arrow) { arrow.button->setVisible(pageView_->getPage(shown + arrow.step)); });
}

void CustomPageView::setArrowsVisible(bool isVisible) {
    // Remembered for arrows that are made or updated later.
    isArrowsVisible_ = isVisible;
    forEachArrow([isVisible](Arrow& arrow) { arrow.button->setVisible(isVisible); });
}

void CustomPageView::setArrorwsScale(float scale) {
    arrowScale_ = scale;
    forEachArrow([scale](Arrow& arrow) { arrow.button->setScale(scale); });
}

void CustomPageView::changeNextBtnSprite(const std::string& normal, const std::string& clicked,
                                         const std::string& disabled) {
    if (next_.button) next_.button->changeSprite(normal, clicked, disabled);
}

void CustomPageView::changeBackBtnSprite(const std::string& normal, const std::string& clicked,
                                         const std::string& disabled) {
    if (back_.button) back_.button->changeSprite(normal, clicked, disabled);
}

void CustomPageView::setIsShowDot(bool isShown) {
    isShowDot_ = isShown;
    updatePageDot();
}

void CustomPageView::setWillRotate(bool willRotate) {
    willRotate_ = willRotate;
    updatePageDot();
}

// Builds the indicator anew each time, so it must be called after a change to the index, the pages
// or the settings it reads.
void CustomPageView::updatePageDot() {
    removeChild(getChildByTag<Layer>(kIndicatorTag));
    if (!pageView_) return;
    // Hides the arrow at either end by a scale of 0, separately from its visibility. With
    // `willRotate_` set, the scale is not touched here.
    if (!willRotate_ && hasArrows() && !isInfiniteLoop_) {
        next_.button->setScale(currentPageIndex_ + 1 == pageView_->getPageCount() ? 0 : arrowScale_);
        back_.button->setScale(currentPageIndex_ == 0 ? 0 : arrowScale_);
    }
    // Blank pages without a source count as 0 here and so get no dots.
    const int dotted = hasPageSource_ ? pageView_->getPageCount() : static_cast<int>(pageNodes_.size());
    if (!isShowDot_ || dotted <= 1) return;
    Layer* indicator = Layer::create();
    indicator->setContentSize({getContentSize().width, kIndicatorHeight});
    fillIndicator(indicator);
    addChild(indicator, kIndicatorZOrder, kIndicatorTag);
}

void CustomPageView::fillIndicator(Node* indicator) const {
    const int count = pageView_->getPageCount();
    const float middle = getContentSize().width / 2;
    // The pitch and count are whole numbers, so the halves are cut: 4 dots round a middle of 320
    // start at 320 - 70 + 17 = 267.
    const float startX = middle - kDotPitch * count / 2 + kDotPitch / 2;
    // With pages 640 wide the limit is 96. For 15 pages the dots would start at 320 - 262 + 17 =
    // 75, so a text such as "1 / 15" is shown instead.
    if (startX >= kDotMarginShare * pageView_->getContentSize().width) {
        for (int i = 0; i < count; ++i) {
            auto* dot =
                BaseSprite::create(i == currentPageIndex_ ? widget_image::kDotSelected : widget_image::kDotNormal);
            dot->setPosition(startX + kDotPitch * i, kIndicatorY);
            indicator->addChild(dot);
        }
    } else if (auto* label = engine::Label::createWithTTF(
                   FontUtils::getConfig(kIndicatorFontSize, FontUtils::FontType::Regular),
                   engine::format("%ld / %ld", currentPageIndex_ + 1L, static_cast<long>(count)))) {
        label->setTextColor(engine::color::kBlack);
        label->setPosition(middle, kIndicatorY);
        indicator->addChild(label);
    }
}

void CustomPageView::tableViewFadeOut() {
    if (pageView_) fade(act::fadeOut(kFadeSeconds), didFadeOut_);
}

void CustomPageView::tableViewFadeIn() {
    if (!pageView_) return;
    // Starts from fully transparent, whatever the opacity was, so that the fade in is seen.
    setOpacity(0);
    fade(act::fadeIn(kFadeSeconds), didFadeIn_);
}

// Opacity has to be passed down at each level, so it is switched on for the page view, its pages
// and their direct children; deeper nodes are not changed here. The callback comes second in the
// sequence and so runs after the fade.
void CustomPageView::fade(engine::Action* fading, const std::function<void()>& callback) {
    pageView_->setCascadeOpacityEnabled(true);
    for (const auto& page : pageView_->getPages()) {
        page->setCascadeOpacityEnabled(true);
        for (const auto& child : page->getChildren()) child->setCascadeOpacityEnabled(true);
    }
    runAction(act::sequence({fading, act::call(callback)}));
}
