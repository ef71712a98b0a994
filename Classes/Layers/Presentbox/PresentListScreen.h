#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Models/Present/PresentModelManager.h"
#include "ScreenKit/BaseLayerMain.h"

/// What the present box and its history share: a list of presents that slides in, and a sign for when there are none.
class PresentListScreen : public BaseLayerMain, public engine::TableViewDataSource {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    /// What both lists open with that their layouts do not name, for decoding it while the list is on its way: the
    /// list's own edges.
    static std::vector<std::string> picturesAtOpen();

    void onPushTitleBarBackButton(Ref*) override { popLayer(); }
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(presents_.size()); }

protected:
    static PresentModelManager* getStore();

    /// Shows the layout `emptySign`, whose part `sign` is there while the list is empty; the list stands at the spot
    /// `listSpot` of the list screen's layout.
    bool initWithList(Navigator* scene, const char* emptySign, int sign, int listSpot);
    /// Shows what `presents_` holds now; `rowsAreBuilt` when the table's rows were built for it already.
    void reloadList(bool rowsAreBuilt = false);

    RefList<PresentModel> presents_;
    KRTTableView* tableView_ = nullptr;

private:
    Node* emptySign_ = nullptr;
};
