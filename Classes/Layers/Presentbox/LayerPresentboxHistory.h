/*
 * Puts the read-only history list on top of PresentListScreen: the factory builds the rows before
 * the screen arrives, willAppear sets the title, and didAppear sets off the slide-in that
 * initWithView prepared.
 */
#pragma once

#include "Layers/Presentbox/PresentListScreen.h"

/// The presents that the player has received, newest first.
class LayerPresentboxHistory final : public PresentListScreen {
public:
    static LayerPresentboxHistory* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerPresentboxHistory>(&LayerPresentboxHistory::initWithView, scene);
    }

    void willAppear() override { setTitleBar("受け取り履歴"); }
    void didAppear() override { tableView_->startEnterAnimation(); }

    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, int index) override;

private:
    bool initWithView(Navigator* scene);
};
