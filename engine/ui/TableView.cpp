#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps a data source that never dequeues from piling up cells.
constexpr std::size_t kMaxFreeCells = 32;

void dropFrom(TableView::Cells& cells, const TableViewCell* cell) {
    std::erase_if(cells, [cell](const auto& other) { return other.get() == cell; });
}

}  // namespace

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    return makeWith<TableView>(&TableView::initWithDataSource, dataSource, viewSize);
}

TableView::TableView() {
    ScrollView::setDirection(Direction::Vertical);
}

bool TableView::initWithDataSource(TableViewDataSource* dataSource, Size viewSize) {
    if (!initWithViewSize(viewSize)) return false;
    setDataSource(dataSource);
    reloadData();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(Direction direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    reloadData();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (std::exchange(fillOrder_, order) != order) reloadData();
}

void TableView::setViewSize(Size size) {
    ScrollView::setViewSize(size);
    onScrolled();
}

void TableView::reloadData() {
    while (!visibleCells_.empty()) recycle(visibleCells_.back());
    measureRows();
    setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
}

void TableView::updateCellAtIndex(int index) {
    // The data may have shrunk since the last reload.
    if (!dataSource_ || index < 0 || index >= std::min(getRowCount(), dataSource_->numberOfCellsInTableView(this))) {
        return;
    }
    if (TableViewCell* shown = cellAtIndex(index)) recycle(shown);
    const RefPtr<TableViewCell> cell = dataSource_->tableCellAtIndex(this, index);
    if (!cell || index >= getRowCount()) return;

    // A data source may keep its own cells instead of dequeuing.
    dropFrom(freeCells_, cell);
    dropFrom(visibleCells_, cell);
    cell->setIdx(index);
    cell->setAnchorPoint(anchor::kBottomLeft);
    cell->setPosition(getCellPosition(index));
    visibleCells_.insert(std::ranges::upper_bound(visibleCells_, index, {}, &TableViewCell::getIdx), cell);
    if (cell->getParent() == getContainer()) return;
    cell->removeFromParent(false);
    getContainer()->addChild(cell);
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    TableViewCell* cell = freeCells_.back();
    cell->retain();
    cell->autorelease();
    freeCells_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(visibleCells_, index, &TableViewCell::getIdx);
    return found == visibleCells_.end() ? nullptr : found->get();
}

Vec2 TableView::getCellPosition(int index) const {
    if (index < 0 || index >= getRowCount()) return {};
    if (isHorizontal()) return {rowEdges_[index], 0};
    return {0, fillOrder_ == VerticalFillOrder::TopDown ? rowEdges_.back() - rowEdges_[index + 1] : rowEdges_[index]};
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (isTouchMoved()) return true;
    const float distance = distanceAlongRows(getContainer()->convertToNodeSpace(touch.getLocation()));
    touchedCell_ = cellAtIndex(static_cast<int>(std::ranges::upper_bound(rowEdges_, distance) - rowEdges_.begin()) - 1);
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) dropTouchedCell();
}

void TableView::onTouchEnded(const Touch& touch) {
    const RefPtr<TableViewCell> cell = touchedCell_;
    dropTouchedCell();
    ScrollView::onTouchEnded(touch);
    if (cell && isHit(touch)) onCellTapped(cell, touch);
}

void TableView::onTouchCancelled(const Touch& touch) {
    dropTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

void TableView::onScrolled() {
    ScrollView::onScrolled();
    updateVisibleRows();
}

void TableView::onCellTapped(TableViewCell* cell, const Touch&) {
    if (tableDelegate_) tableDelegate_->tableCellTouched(this, cell);
}

void TableView::measureRows() {
    const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    rowEdges_.assign(1, 0);
    for (int i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        rowEdges_.push_back(rowEdges_.back() + std::max(isHorizontal() ? size.width : size.height, 0.0f));
    }
    const Size view = getViewSize();
    setContentSize(isHorizontal() ? Size(rowEdges_.back(), view.height) : Size(view.width, rowEdges_.back()));
}

float TableView::distanceAlongRows(Vec2 point) const {
    if (isHorizontal()) return point.x;
    return fillOrder_ == VerticalFillOrder::TopDown ? rowEdges_.back() - point.y : point.y;
}

void TableView::updateVisibleRows() {
    const Rect window(-getContentOffset(), getViewSize());
    const float oneEnd = distanceAlongRows(window.origin);
    const float otherEnd = distanceAlongRows({window.maxX(), window.maxY()});
    const auto edgeIndex = [this](auto edge) { return static_cast<int>(edge - rowEdges_.begin()); };
    const int first = std::max(edgeIndex(std::ranges::upper_bound(rowEdges_, std::min(oneEnd, otherEnd))) - 1, 0);
    const int end = edgeIndex(std::ranges::lower_bound(rowEdges_, std::max(oneEnd, otherEnd)));

    for (const auto& cell : Cells(visibleCells_)) {
        if (cell->getIdx() < first || cell->getIdx() >= end) recycle(cell);
    }
    for (int index = first; index < std::min(end, getRowCount()); ++index) {
        if (!cellAtIndex(index)) updateCellAtIndex(index);
    }
}

void TableView::recycle(TableViewCell* cell) {
    const RefPtr<TableViewCell> keepAlive = cell;
    dropFrom(visibleCells_, cell);
    if (touchedCell_ == cell) dropTouchedCell();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);

    // The animations inside the cell wait for its next use; its own belong to the row it showed.
    cell->stopAllActions();
    cell->removeFromParent(false);
    cell->setIdx(TableViewCell::kNoIndex);
    if (freeCells_.size() == kMaxFreeCells) freeCells_.erase(freeCells_.begin());
    freeCells_.push_back(keepAlive);
}

void TableView::dropTouchedCell() {
    const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

}  // namespace engine
