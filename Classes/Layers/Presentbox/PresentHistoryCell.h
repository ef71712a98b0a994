#pragma once

#include "BaseClasses/Tags.h"
#include "Layers/Presentbox/PresentRow.h"

/// A present that has been received.
class PresentHistoryCell final : public PresentRow {
public:
    static constexpr Size kSize{600, 246};

    static PresentHistoryCell* create() { return engine::make<PresentHistoryCell>(); }
    bool init() override { return initWithLayout("layout/presentbox/history_cell.json", kSize); }

    void setGetItemDate(const std::string& date) { setText(this, kReceivedDate, date); }

private:
    static constexpr int kReceivedDate = 20;
};
