/*
 * Declares a checkbox list of requests whose toolbar state follows the ticks: each tick change
 * goes through updateView, which settles what the two toolbar buttons offer.
 */
#pragma once

#include "BaseClasses/CheckboxTableView.h"
#include "Layers/Friend/FriendTableScreen.h"

class KRTButton;

/// The requests that other players have sent the player: each can be refused or accepted alone, and the ticked ones
/// accepted at once.
class LayerRequestReceived final : public FriendTableScreen,
                                   public CheckboxTableViewDelegate,
                                   public FriendApplicationFlowDelegate {
public:
    static LayerRequestReceived* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerRequestReceived>(&LayerRequestReceived::initWithParentScene, scene);
    }

    void onEnter() override;
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellDidCheck(CheckboxTableView*, CheckboxTableViewCell*) override { updateView(); }
    void didFinishTableViewRemoveCells(KRTTableView* table, std::vector<int> indexes) override;

private:
    bool initWithParentScene(Navigator* scene);
    KRTTableView* createTable(Size size) override;
    void initToolbar();
    void updateView();
    void changeCheckButton(bool isOn);
    void agreeAll();
    bool isNew(const FriendListModel& player) const override;
    // Valid only because createTable builds a CheckboxTableView; change both together.
    CheckboxTableView* checkboxTable() const { return static_cast<CheckboxTableView*>(tableView_); }

    // Codes seen before this visit, plus those of rows tapped during it; a player missing here is
    // marked new.
    std::vector<std::string> seenCodes_;
    KRTButton* checkAllButton_ = nullptr;
    KRTButton* agreeAllButton_ = nullptr;
    // What the toolbar's last tap asked for, not whether each row is ticked: ticking every row by
    // hand leaves it false.
    bool isAllChecked_ = false;
    RefPtr<FriendApplicationFlow> flow_;
};
