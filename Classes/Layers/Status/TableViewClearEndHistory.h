/*
 * Declares a node that is both the holder of the history table and its data source, answering the
 * table's questions from its own reversed copy of the list.
 */
#pragma once

#include "BaseClasses/KRTTableView.h"

#include "Models/Store/Record.h"

class ClearEndHistoryModel;

/// The endings that the player has reached, the latest first, in a list that fades in.
class TableViewClearEndHistory final : public engine::Node, public engine::TableViewDataSource {
public:
    // Used both for the cell size and for centring: a row's middle lies at 160 / 2 = 80.
    static constexpr float kRowHeight = 160;

    static TableViewClearEndHistory* create(Size viewSize, const RefList<ClearEndHistoryModel>& list) {
        return engine::makeWith<TableViewClearEndHistory>(&TableViewClearEndHistory::initWithSize, viewSize, list);
    }
    bool initWithSize(Size viewSize, const RefList<ClearEndHistoryModel>& list);

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(entries_.size()); }
    Size cellSizeForTable(engine::TableView*) override { return {viewSize_.width, kRowHeight}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    // Its width is the width of every cell, so it must be set before the table asks for sizes.
    Size viewSize_;
    // In display order, so a cell's index is used here directly.
    RefList<ClearEndHistoryModel> entries_;
};
