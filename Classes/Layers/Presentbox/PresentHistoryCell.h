/*
 * Fits PresentRow to the history's layout and adds the date of receipt, which setPresent does not
 * fill in; whoever binds the cell must call setGetItemDate as well.
 */
#pragma once

#include "BaseClasses/Tags.h"
#include "Layers/Presentbox/PresentRow.h"
#include "layouts/present/present.h"

/// A present that has been received.
class PresentHistoryCell final : public PresentRow {
public:
    using Layout = layout::presentbox::HistoryCell;
    static constexpr Size kSize = layout::presentbox::HistoryRow::kSize;

    static PresentHistoryCell* create() { return engine::make<PresentHistoryCell>(); }
    bool init() override { return initWithLayout(Layout::kPath, kSize); }

    void setGetItemDate(const std::string& date) { setText(this, Layout::kReceivedDate, date); }
};
