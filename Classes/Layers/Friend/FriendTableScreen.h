#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Layers/Friend/FriendListTableCell.h"
#include "ScreenKit/BaseLayerMain.h"

/// What the lists of other players share: a list of rows of one look under a title, the butler's notice when it is
/// empty, rows that flows take away, and the player's status on a tap of a picture.
class FriendTableScreen : public BaseLayerMain,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public KRTTableViewDelegate,
                          public FriendListTableCellDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    void onEnter() override;
    void willAppear() override { setTitleBar(title_); }
    void didAppear() override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(players_.size()); }
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    /// Drops the rows and shows what is left.
    void didFinishTableViewRemoveCells(KRTTableView* table, std::vector<int> indexes) override;
    void changeLayer(FriendListTableCell* cell, FriendListModel* model) override;

    /// The screen of another player.
    void openStatus(const std::string& code, std::optional<FriendListModel::FriendListType> type = std::nullopt);

protected:
    struct Look {
        const char* title;
        const char* emptyNotice;
        FriendListTableCell::cellType cell;
    };

    /// The list fills the content but for `margin` at the top and `bottom` below.
    bool initWithLook(Navigator* scene, const Look& look, float margin = 0, float bottom = 0);
    /// The rows of `type` in the store's order.
    void loadPlayers(FriendListModel::FriendListType type);
    /// Shows `players_` as it is now.
    void reloadList();
    /// A row shows the new mark.
    virtual bool isNew(const FriendListModel&) const { return false; }
    /// Where the rows' buttons take touches.
    Rect touchRect() const;
    /// The list's view; a screen may want one of its kin.
    virtual KRTTableView* createTable(Size size);

    RefList<FriendListModel> players_;
    KRTTableView* tableView_ = nullptr;
    Node* emptyNotice_ = nullptr;

private:
    std::string title_;
    FriendListTableCell::cellType cellType_ = FriendListTableCell::cellType::Search;
};
