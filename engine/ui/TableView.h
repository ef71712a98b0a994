#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    /// A cell filled for the row: one from `TableView::dequeueCell`, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
    /// Override the first for rows of one size, or the second for rows that differ.
    virtual Size cellSizeForTable(TableView* /*table*/) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// The row was tapped.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A scrolling list that holds cells only for the rows in view. It is vertical and filled from the top unless told
/// otherwise. The data source and the delegate are not retained, and may die before the table.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };
    using Cells = std::vector<RefPtr<TableViewCell>>;

    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    TableView();
    /// Sets the size and the data source, and reloads.
    bool initWithDataSource(TableViewDataSource* dataSource, Size viewSize);

    /// Takes effect with the next `reloadData`.
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    /// Both reload when they change anything.
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setViewSize(Size size) override;

    /// Recycles every cell, measures the rows anew and shows the top (or left) end. Other children stay.
    virtual void reloadData();
    /// Asks the data source for the row's cell again. Every row that comes into view is made by this.
    virtual void updateCellAtIndex(int index);
    /// A recycled cell, or null when there is none.
    TableViewCell* dequeueCell();
    template <class Cell>
    Cell* dequeueCell() {
        return dynamic_cast<Cell*>(dequeueCell());
    }

    /// As of the last reload.
    int getRowCount() const { return static_cast<int>(rowEdges_.size()) - 1; }
    /// The cells in view, by ascending row.
    const Cells& getVisibleCells() const { return visibleCells_; }
    /// Null for a row that is not in view.
    TableViewCell* cellAtIndex(int index) const;
    /// Where the row's cell lies in the container.
    Vec2 getCellPosition(int index) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Tells the delegate, then recycles the rows that have left the view and makes those that have entered it.
    void onScrolled() override;
    /// A touch has begun and ended on the cell without dragging. Tells the delegate.
    virtual void onCellTapped(TableViewCell* cell, const Touch& touch);

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    void measureRows();
    /// How far a point of the container lies from the end at which row 0 is.
    float distanceAlongRows(Vec2 point) const;
    void updateVisibleRows();
    void recycle(TableViewCell* cell);
    void dropTouchedCell();

    WeakPtr<TableViewDataSource> dataSource_;
    WeakPtr<TableViewDelegate> tableDelegate_;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    /// Row i reaches from edge i to edge i + 1.
    std::vector<float> rowEdges_{0};
    Cells visibleCells_;
    Cells freeCells_;
    RefPtr<TableViewCell> touchedCell_;
};

}  // namespace engine
