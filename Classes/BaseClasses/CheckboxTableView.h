#pragma once

#include "BaseClasses/CheckboxTableViewCell.h"
#include "BaseClasses/KRTTableView.h"

class CheckboxTableView;

class CheckboxTableViewDelegate {
public:
    /// The player has toggled the cell's mark.
    virtual void tableCellDidCheck(CheckboxTableView* /*table*/, CheckboxTableViewCell* /*cell*/) {}

protected:
    ~CheckboxTableViewDelegate() = default;
};

/// A list whose rows can be ticked. The marks are the table's own, so they outlast the recycling of cells.
class CheckboxTableView : public KRTTableView {
public:
    static CheckboxTableView* create(engine::TableViewDataSource* dataSource, Size viewSize);

    void setCheckboxTableViewDelegate(CheckboxTableViewDelegate* delegate) { checkboxTableViewDelegate_ = delegate; }
    void setCheckedAllCells(bool isChecked);
    /// Ascending.
    std::vector<int> getCheckedCellIndexes() const;

    /// Also clears every mark.
    void reloadData() override;
    void updateCellAtIndex(int index) override;

protected:
    /// Shades its edges even while the shading is hidden, so that it is right once shown; an empty list does nothing.
    void onScrolled() override;
    void onCellTapped(engine::TableViewCell* cell, const engine::Touch& touch) override;

private:
    void showMark(int index);

    std::vector<bool> checkedStates_;
    WeakPtr<CheckboxTableViewDelegate> checkboxTableViewDelegate_;
};
