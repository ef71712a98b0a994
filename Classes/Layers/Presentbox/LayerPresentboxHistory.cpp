/*
 * Takes the received presents from the store once, when the screen is built, and turns them into
 * table rows on demand. The slide-in is chosen here but started by didAppear, once the screen has
 * arrived.
 */
#include "Layers/Presentbox/LayerPresentboxHistory.h"

#include "Layers/Presentbox/PresentHistoryCell.h"
#include "layouts/present/present.h"

namespace {

using EmptySign = layout::presentbox::HistoryEmpty;

}  // namespace

bool LayerPresentboxHistory::initWithView(Navigator* scene) {
    if (!initWithList(scene, EmptySign::kPath, EmptySign::kSign, layout::presentbox::ListScreen::kHistoryList))
        return false;
    presents_ = getStore()->getReceivedPresentsHistory();
    // Has to follow the assignment of presents_, since the row count and the empty sign both come
    // from it.
    reloadList();
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    return true;
}

Size LayerPresentboxHistory::cellSizeForTable(engine::TableView*) {
    return PresentHistoryCell::kSize;
}

engine::TableViewCell* LayerPresentboxHistory::tableCellAtIndex(engine::TableView* table, int index) {
    // A reused cell still holds another present's texts and icon, so both setters run for new and
    // reused cells alike.
    auto* cell = table->dequeueCell<PresentHistoryCell>();
    if (!cell) cell = PresentHistoryCell::create();
    if (!cell) return nullptr;
    cell->setPresent(*presents_[index]);
    cell->setGetItemDate(PresentRow::formatDate(presents_[index]->getGetItemDate()));
    return cell;
}
