/*
 * Keeps two pages side by side in a tab view, with tabs and arrows that follow the page on show.
 * addPages has to run before the other methods, since they use the views it stores. Taps go
 * through turnTo and swipes through the tab view itself, and both end in updateButtons.
 */
#include "Layers/Gates/TwoPageGate.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/WidgetImages.h"
#include "Layers/Gates/GateParts.h"

namespace {
constexpr float kTurnSeconds = 0.3f;
using Arrows = layout::gates::PageArrows;
}  // namespace

void TwoPageGate::addPages(const std::array<TabPictures, kPageCount>& tabPictures, float tabsTop, float arrowsY) {
    const Size size = getLayerSize();
    tabPictures_ = tabPictures;
    tabView_ = TabViewLayer::create();
    tabView_->setContentSize(size);
    // A swipe does not pass through turnTo, so the tabs and arrows are refreshed here when the
    // movement ends.
    tabView_->setEndAnimationCallback([this] { updateButtons(); });
    addChild(tabView_);
    for (int index = 0; index < kPageCount; ++index) {
        Node* page = Node::create();
        page->setTag(index);
        page->setContentSize(size);
        // On a layer 640 wide, page 0 starts at x 0 and page 1 at 640, while their tabs start at 0
        // and 320.
        page->setPosition(size.width * index, 0);
        tabView_->addTab(page);
        tabs_[index] = gate::addButton(this, tabPictures[index].off, {size.width / kPageCount * index, tabsTop},
                                       anchor::kTopLeft, [this, index] { turnTo(index); });
    }
    arrows_[0] = gate::addButton(this, widget_image::kArrowLeft, {}, anchor::kLeft, [this] { turnTo(0); });
    arrows_[1] = gate::addButton(this, widget_image::kArrowRight, {}, anchor::kRight, [this] { turnTo(1); });
    arrange(Arrows::kPath, {{Arrows::kLeft, arrows_[0].get()}, {Arrows::kRight, arrows_[1].get()}},
            {0, arrowsY, size.width, 0});
    updateButtons();
}

engine::Node* TwoPageGate::getPage(int index) const {
    return tabView_->getTab(index);
}

int TwoPageGate::getPageIndex() const {
    return tabView_->getSelectedIndex();
}

Rect TwoPageGate::getTabsRect() const {
    // The first tab gives the row's origin and height; the width is stretched to the whole layer.
    Rect row = tabs_[0]->getBoundingBox();
    row.size.width = getLayerSize().width;
    return row;
}

void TwoPageGate::setPagingEnabled(bool isEnabled) {
    // The flag stops taps in turnTo, and the tab view's own switch stops swipes; both are needed
    // to hold the page still.
    isPagingEnabled_ = isEnabled;
    tabView_->setIsEnableToScroll(isEnabled);
}

void TwoPageGate::turnTo(int index) {
    // A tap is also dropped while the tab view is still running an action, so turns do not
    // overlap.
    if (!isPagingEnabled_ || index == getPageIndex() || tabView_->getNumberOfRunningActions() > 0) return;
    tabView_->goToTab(index, kTurnSeconds);
    updateButtons();
}

void TwoPageGate::updateButtons() {
    for (int index = 0; index < kPageCount; ++index) {
        const bool isShown = index == getPageIndex();
        const char* picture = isShown ? tabPictures_[index].on : tabPictures_[index].off;
        tabs_[index]->changeSprite(picture, picture, "");
        // An arrow is hidden when its own page is on show, so page 0 leaves just the right arrow
        // visible.
        arrows_[index]->setVisible(!isShown);
    }
}
