/*
 * Fills a vertical table with one row per reached ending, in the reverse of the order in which the
 * list comes.
 */
#include "Layers/Status/TableViewClearEndHistory.h"

#include <algorithm>

#include "Layers/Status/SpriteClearEnd.h"
#include "Models/Story/ClearEndHistoryModel.h"

bool TableViewClearEndHistory::initWithSize(Size viewSize, const RefList<ClearEndHistoryModel>& list) {
    viewSize_ = viewSize;
    setContentSize(viewSize);
    // Filled, like viewSize_, before the table exists, since the table asks this object for its
    // count and sizes. A list of A, B, C becomes C, B, A, so row 0 shows C.
    entries_.assign(list.rbegin(), list.rend());
    auto* table = KRTTableView::create(this, viewSize);
    if (!table) return false;
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setExitAnimationType(KRTTableView::ExitAnimationType::FadeOut);
    table->setEnterAnimationType(KRTTableView::EnterAnimationType::FadeIn);
    addChild(table);
    // The cells must be loaded before the entrance is prepared, as they are what fades in.
    table->reloadData();
    table->prepareEnterAnimation();
    table->startEnterAnimation();
    return true;
}

engine::TableViewCell* TableViewClearEndHistory::tableCellAtIndex(engine::TableView*, int index) {
    auto* cell = engine::make<engine::TableViewCell>();
    // A row that cannot be made leaves its cell empty, so the later rows keep their indices.
    if (SpriteClearEnd* row = SpriteClearEnd::create(*entries_[index])) {
        row->setPosition(viewSize_.width / 2, kRowHeight / 2);
        cell->addChild(row);
    }
    return cell;
}
