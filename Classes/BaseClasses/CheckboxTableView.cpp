/*
 * Keeps one mark for each row in a vector and copies it to whichever cell shows that row. A tap on
 * a check box changes the vector first, then the cell, and then tells the delegate. `reloadData`
 * sets the vector's length, so it must run before rows can be ticked.
 */
#include "BaseClasses/CheckboxTableView.h"

#include "BaseClasses/MakeWithInit.h"

namespace {
/// A touch this near the screen's left edge that misses the check box is no tap on the row either.
constexpr float kCheckboxColumnWidth = 88;
}  // namespace

CheckboxTableView* CheckboxTableView::create(engine::TableViewDataSource* dataSource, Size viewSize) {
    return makeWithInit<CheckboxTableView>(dataSource, viewSize, kNoTag);
}

// The number of marks stays the same. Only visible cells are redrawn here; the others get their
// mark when `updateCellAtIndex` reaches them.
void CheckboxTableView::setCheckedAllCells(bool isChecked) {
    checkedStates_.assign(checkedStates_.size(), isChecked);
    for (const auto& cell : getVisibleCells()) showMark(cell->getIdx());
}

std::vector<int> CheckboxTableView::getCheckedCellIndexes() const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(checkedStates_); ++index) {
        if (checkedStates_[index]) indexes.push_back(index);
    }
    return indexes;
}

void CheckboxTableView::reloadData() {
    // The marks are renewed before the base class reloads, so that a cell updated meanwhile reads
    // the new ones. Without a data source there are none.
    checkedStates_.assign(getDataSource() ? getDataSource()->numberOfCellsInTableView(this) : 0, false);
    KRTTableView::reloadData();
}

void CheckboxTableView::updateCellAtIndex(int index) {
    KRTTableView::updateCellAtIndex(index);
    showMark(index);
}

void CheckboxTableView::showMark(int index) {
    // The cast gives null when the row has no cell at the moment or its cell is of another type,
    // and then there is nothing to draw.
    if (auto* cell = dynamic_cast<CheckboxTableViewCell*>(cellAtIndex(index))) {
        cell->setChecked(index < std::ssize(checkedStates_) && checkedStates_[index]);
    }
}

void CheckboxTableView::onScrolled() {
    if (!getDataSource() || getDataSource()->numberOfCellsInTableView(this) < 1) return;
    TableView::onScrolled();
    scrollViewDidScrollGradient();
}

// A tap on the box toggles the mark and does not count as a tap on the row.
void CheckboxTableView::onCellTapped(engine::TableViewCell* cell, const engine::Touch& touch) {
    auto* row = dynamic_cast<CheckboxTableViewCell*>(cell);
    if (row && row->getCheckbox()->containsWorldPoint(touch.getLocation())) {
        const int index = row->getIdx();
        if (index < 0 || index >= std::ssize(checkedStates_)) return;
        // Stored before `showMark`, which reads the vector, and before the delegate call, so that
        // `getCheckedCellIndexes` already includes the change there.
        checkedStates_[index] = !row->getChecked();
        showMark(index);
        if (checkboxTableViewDelegate_) checkboxTableViewDelegate_->tableCellDidCheck(this, row);
    } else if (touch.getLocationInView().x > kCheckboxColumnWidth) {
        // With the limit at 88, a tap at x 60 that misses the box is dropped, while one at x 120
        // selects the row.
        KRTTableView::onCellTapped(cell, touch);
    }
}
