/*
 * Stacks the background, the list panel, the empty sign and the table, in that order, for both
 * present lists. A subclass calls initWithList, fills presents_ and then calls reloadList, which
 * brings the table and the sign into line with it.
 */
#include "Layers/Presentbox/PresentListScreen.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "layouts/present/present.h"

namespace {

using Background = layout::presentbox::ListBackground;
using Screen = layout::presentbox::ListScreen;

}  // namespace

PresentModelManager* PresentListScreen::getStore() {
    return ModelManager::getInstance()->getPresentModelManager();
}

std::vector<std::string> PresentListScreen::picturesAtOpen() {
    return KRTTableView::pictures();
}

bool PresentListScreen::initWithList(Navigator* scene, const char* emptySign, int sign, int listSpot) {
    if (!initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    const Rect whole{{}, getLayerSize()};
    addLayoutIn(this, Background::kPath, whole);
    // The panel behind the list keeps to the content area, between the bars.
    const Rect& content = getContentRect();
    addLayoutIn(this, Screen::kPath, content);
    Node* signs = addLayoutIn(this, emptySign, whole);
    emptySign_ = findByTag(signs, sign);
    // Hidden until reloadList knows whether there are presents, so the sign does not flash up over
    // a list still to be filled.
    setShown(signs, sign, false);

    const Rect list = spotRect(Screen::kPath, listSpot, content);
    tableView_ = KRTTableView::create(this, list.size);
    // The anchor has to count for the next two lines to work: they hang the table by its top
    // middle from the top edge of its spot.
    tableView_->setIgnoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint(anchor::kTop);
    tableView_->setPosition(list.midX(), list.maxY());
    addChild(tableView_);
    return true;
}

void PresentListScreen::reloadList(bool rowsAreBuilt) {
    if (!rowsAreBuilt) tableView_->reloadData();
    // Updated even when the rows were built beforehand, because building them does not touch the
    // sign.
    emptySign_->setVisible(presents_.empty());
}
