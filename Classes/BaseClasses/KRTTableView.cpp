/*
 * Extends a table with shaded strips at its upper and lower edges and with animated entry, exit
 * and row moves. Entry and exit work in two steps: setting a type prepares the table at once and
 * blocks touches, and the matching start call plays the animation. A flag set by the first step
 * and cleared by the second makes a start without preparation, or a repeated one, do nothing. The
 * delegate, if there is one, hears when an animation has ended.
 */
#include "BaseClasses/KRTTableView.h"

#include <utility>

#include "BaseClasses/MakeWithInit.h"
#include "BaseClasses/ScrollDecoration.h"
#include "BaseClasses/WidgetImages.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;
using engine::Action;

namespace {

constexpr int kGradientZOrder = 10;
constexpr float kGradientFadeSeconds = 0.08f;
constexpr float kTransitionSeconds = 0.2f;
constexpr float kSlideSeconds = 0.15f;
constexpr float kSlideStaggerSeconds = 0.075f;
constexpr float kRowMoveDelay = 0.1f;

}  // namespace

KRTTableView* KRTTableView::create(engine::TableViewDataSource* dataSource, Size viewSize, int tag) {
    return makeWithInit<KRTTableView>(dataSource, viewSize, tag);
}

std::vector<std::string> KRTTableView::pictures() {
    return {widget_image::kEdgeGradient};
}

bool KRTTableView::init(engine::TableViewDataSource* dataSource, Size viewSize, int tag) {
    setTag(tag);
    if (!initWithViewSize(viewSize)) return false;
    setCascadeOpacityEnabled(true);
    // The strips are made before the data is loaded, because the code that follows and the scroll
    // handler use them.
    topGradient_ = addGradient(180);
    bottomGradient_ = addGradient(0);
    setDataSource(dataSource);
    reloadData();
    // Content already continues below the view, so the lower strip is shown at once instead of
    // fading in.
    if (getContentOffset().y < 0) bottomGradient_->setOpacity(255);
    return true;
}

engine::Node* KRTTableView::addGradient(float rotation) {
    Node* gradient = scroll_decoration::makeEdgeGradient(getViewSize().width, rotation);
    // The height is left at 0 here; the scroll handler sets it.
    gradient->setPosition(getViewSize().width / 2, 0);
    gradient->setOpacity(0);
    addChild(gradient, kGradientZOrder);
    return gradient;
}

void KRTTableView::setIsGradientValid(bool isValid) {
    isGradientValid_ = isValid;
    topGradient_->setVisible(isValid);
    bottomGradient_->setVisible(isValid);
}

void KRTTableView::onScrolled() {
    TableView::onScrolled();
    // While the strips are switched off their positions are not updated; the next scroll after
    // switching them on does that.
    if (isGradientValid_) scrollViewDidScrollGradient();
}

void KRTTableView::scrollViewDidScrollGradient() {
    // A scroll may be reported during initialisation, before the strips exist.
    if (!topGradient_) return;
    const float offset = getContentOffset().y;
    const float halfStrip = topGradient_->getContentSize().height / 2;
    // Subtracting the offset cancels the movement of the content, so the strips stay at the edges.
    // With a view 600 high, a strip of 40 and an offset of -200, the upper one sits at 780, which
    // appears at 580.
    topGradient_->setPositionY(getViewSize().height - offset - halfStrip);
    bottomGradient_->setPositionY(halfStrip - offset);
    // The offset is lowest when the table is at its top: a view of 600 over content of 1000 gives
    // -400. Anything above that means rows are hidden above, and anything below 0 means rows are
    // hidden beneath.
    fadeGradient(topGradient_, offset > getViewSize().height - getContainerSize().height);
    fadeGradient(bottomGradient_, offset < 0);
}

void KRTTableView::fadeGradient(Node* gradient, bool isShown) {
    // A fade is tagged with the opacity it is heading for.
    const int opacity = isShown ? 255 : 0;
    // Scrolling calls this again and again; a fade already heading for the same opacity must run
    // on, not restart. One heading the other way is stopped and replaced.
    if (gradient->getActionByTag(opacity)) return;
    gradient->stopAllActions();
    if (gradient->getOpacity() != opacity) gradient->runAction(getFadeAnimation(opacity)->tagged(opacity));
}

void KRTTableView::setEnterAnimationType(EnterAnimationType type) {
    enterAnimationType_ = type;
    // Takes effect at once: until startEnterAnimation is called the table stays untouchable, and
    // its rows may be off to the side, flattened or transparent. A slide moves only the rows
    // visible now, so they must be loaded first.
    prepareEnterAnimation();
}

void KRTTableView::prepareEnterAnimation() {
    switch (enterAnimationType_) {
        // Returns before touches are blocked, since no animation would follow to allow them again.
        case EnterAnimationType::None: return;
        case EnterAnimationType::CellSlideIn: prepareCellSlideInAnimation(); break;
        case EnterAnimationType::ExpandDown: prepareExpandDownAnimation(); break;
        case EnterAnimationType::FadeIn: prepareFadeInAnimation(); break;
    }
    setTouchEnabled(false);
    isEnterAnimationPrepared_ = true;
}

void KRTTableView::startEnterAnimation() {
    if (!std::exchange(isEnterAnimationPrepared_, false)) return;
    switch (enterAnimationType_) {
        case EnterAnimationType::None: break;
        case EnterAnimationType::CellSlideIn: cellSlideInAnimation(); break;
        case EnterAnimationType::ExpandDown: expandDownAnimation(); break;
        case EnterAnimationType::FadeIn: fadeInAnimation(); break;
    }
}

// The common end of every entry animation: touches are allowed again before the delegate is told,
// so the delegate can still change that.
void KRTTableView::runEnterAnimation(Action* animation) {
    const auto finish = [this] {
        setTouchEnabled(true);
        if (tableViewDelegate_) tableViewDelegate_->didFinishTableViewEnterAnimation(this);
    };
    runAction(act::sequence({animation, act::call(finish)})->tagged(kEnterTag));
}

void KRTTableView::prepareCellSlideInAnimation() {
    if (!getDataSource()) return;
    for (const auto& cell : getVisibleCells()) {
        const float width = getDataSource()->tableCellSizeForIndex(this, cell->getIdx()).width;
        // A row as wide as the view, say 600, starts at x = 600, just past the right edge.
        cell->setPositionX((getViewSize().width + width) / 2);
    }
}

void KRTTableView::cellSlideInAnimation() {
    const Cells& cells = getVisibleCells();
    const int count = static_cast<int>(cells.size());
    for (int order = 0; order < count; ++order) {
        // The stagger counts from the top of the screen, so the list is walked backwards when rows
        // fill from the bottom.
        Node* cell = cells[getVerticalFillOrder() == VerticalFillOrder::TopDown ? order : count - 1 - order];
        cell->runAction(getCellSlideInAnimation(order, cell->getPosition()));
    }
    // Lasts as long as the last row needs: five rows take 4 * 0.075 + 0.15 = 0.45 seconds. With no
    // rows 0.075 seconds remain, so the finish still runs.
    runEnterAnimation(act::delay((count - 1) * kSlideStaggerSeconds + kSlideSeconds));
}

void KRTTableView::prepareExpandDownAnimation() {
    if (isIgnoreAnchorPointForPosition()) {
        setIgnoreAnchorPointForPosition(false);
        setAnchorPoint(anchor::kTop);
        // The table should unfold from its top edge. Moving it by the new anchor's offset keeps it
        // in the same place on screen, so the anchor has to be set before this line.
        setPosition(getPosition() + getAnchorPointInPoints());
    }
    setScaleY(0);
}

void KRTTableView::expandDownAnimation() {
    const auto restorePlace = [this] {
        // Reverses the shift made in preparation. It must come before the anchor changes, or a
        // different offset would be subtracted.
        setPosition(getPosition() - getAnchorPointInPoints());
        setIgnoreAnchorPointForPosition(true);
        setAnchorPoint(anchor::kMiddle);
    };
    runEnterAnimation(act::sequence({getExpandDownAnimation(), act::call(restorePlace)}));
}

void KRTTableView::prepareFadeInAnimation() {
    setOpacity(0);
    // A finished fade-out leaves the table hidden, and opacity alone would not bring it back.
    setVisible(true);
    cascadeOpacityToRows();
}

void KRTTableView::fadeInAnimation() {
    runEnterAnimation(getFadeInAnimation());
}

void KRTTableView::setExitAnimationType(ExitAnimationType type) {
    exitAnimationType_ = type;
    prepareExitAnimation();
}

void KRTTableView::prepareExitAnimation() {
    if (exitAnimationType_ == ExitAnimationType::None) return;
    setTouchEnabled(false);
    isExitAnimationPrepared_ = true;
}

void KRTTableView::startExitAnimation() {
    if (exitAnimationType_ == ExitAnimationType::FadeOut && std::exchange(isExitAnimationPrepared_, false)) {
        fadeOutAnimation();
    }
}

void KRTTableView::fadeOutAnimation() {
    // Repeated here because other rows may have come into view since the last call.
    cascadeOpacityToRows();
    const auto finish = [this] {
        setTouchEnabled(false);
        // Hidden before the delegate is told, so a delegate that shows the table again is not
        // overruled.
        setVisible(false);
        if (tableViewDelegate_) tableViewDelegate_->didFinishTableViewExitAnimation(this);
    };
    runAction(act::sequence({getFadeOutAnimation(), act::call(finish)}));
}

void KRTTableView::cascadeOpacityToRows() {
    // Opacity reaches a row's content only if each level passes it on. The table itself is set to
    // do so in init; this covers the container and the rows now visible.
    getContainer()->setCascadeOpacityEnabled(true);
    for (const auto& cell : getVisibleCells()) cell->setCascadeOpacityEnabled(true);
}

void KRTTableView::removeCellsByAnimation(std::vector<int> indexes) {
    if (indexes.empty() || !tableViewDelegate_) return;
    // Passes the indexes straight on to the delegate; no row is removed or animated here.
    tableViewDelegate_->didFinishTableViewRemoveCells(this, std::move(indexes));
}

void KRTTableView::startRemoveCellAnimation(int from, int to) {
    // A row outside the view has no cell yet, so one is requested before it can be moved.
    if (!cellAtIndex(from)) updateCellAtIndex(from);
    engine::TableViewCell* cell = cellAtIndex(from);
    if (!cell || to < 0 || to >= getRowCount()) return;
    // The cell takes its new index at once, while the picture follows after 0.1 seconds and
    // arrives 0.2 seconds later.
    cell->setIdx(to);
    cell->setScale(1);
    cell->setAnchorPoint(anchor::kBottomLeft);
    cell->runAction(act::sequence(
        {act::delay(kRowMoveDelay), act::easeIn(act::moveTo(kTransitionSeconds, getCellPosition(to)), 2)}));
}

Action* KRTTableView::getExpandDownAnimation() {
    return act::scaleTo(kTransitionSeconds, 1);
}

Action* KRTTableView::getFadeInAnimation() {
    return act::fadeIn(kTransitionSeconds);
}

Action* KRTTableView::getFadeOutAnimation() {
    return act::fadeOut(kTransitionSeconds);
}

Action* KRTTableView::getCellSlideInAnimation(int order, Vec2 position) {
    // The third row, order 2, waits 0.15 seconds and then slides for 0.15. The total in
    // cellSlideInAnimation uses the same two constants and must change along with this.
    return act::sequence({act::delay(order * kSlideStaggerSeconds), act::moveTo(kSlideSeconds, {0, position.y})});
}

Action* KRTTableView::getFadeAnimation(int opacity) {
    return act::fadeTo(kGradientFadeSeconds, opacity);
}
