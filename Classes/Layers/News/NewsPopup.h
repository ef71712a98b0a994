/*
 * Declares a popup that is the data source of its own table, answering for the count, size and
 * content of the rows.
 */
#pragma once

#include "BaseClasses/Popup.h"
#include "Models/News/NewsModel.h"
#include "engine/ui/TableView.h"

/// The list of the current notices, newest first.
class NewsPopup final : public Popup, public engine::TableViewDataSource {
public:
    static NewsPopup* create() { return engine::make<NewsPopup>(); }
    bool init() override;

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(news_.size()); }
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    // Must be filled before the table asks for rows, as count and indexes come from it.
    RefList<NewsModel> news_;
};
