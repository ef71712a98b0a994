#pragma once

#include "Layers/Friend/FriendTableScreen.h"
#include "Models/Friend/FriendProgressModel.h"

/// What the friends have lived through in their stories, newest first, as the screen found it on opening. A row leads
/// to that friend's status.
class LayerFriendProgress final : public FriendTableScreen {
public:
    static LayerFriendProgress* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerFriendProgress>(&LayerFriendProgress::initWithParentScene, scene);
    }

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(entries_.size()); }
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    bool initWithParentScene(Navigator* scene);

    RefList<FriendProgressModel> entries_;
};
