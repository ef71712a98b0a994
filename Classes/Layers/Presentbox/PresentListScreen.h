#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Layers/Shell/BaseLayerMain.h"
#include "Models/Present/PresentModelManager.h"

/// What the present box and its history share: a list of presents that slides in, and a sign for when there are none.
class PresentListScreen : public BaseLayerMain, public engine::TableViewDataSource {
public:
    /// What both lists open with, for decoding it while the list is on its way.
    static std::vector<std::string> picturesAtOpen(const char* emptySign);

    void onPushTitleBarBackButton(Ref*) override { popLayer(); }
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(presents_.size()); }

protected:
    static constexpr char kBackground[] = "presentbox/presentbox_background_1.png";
    static constexpr char kPanel[] = "presentbox/presentbox_background_2.png";

    static PresentModelManager* getStore();

    /// The list leaves `margin` of the content's height free.
    bool initWithList(SceneMain* scene, const char* emptySign, float margin);
    /// Shows what `presents_` holds now; `rowsAreBuilt` when the table's rows were built for it already.
    void reloadList(bool rowsAreBuilt = false);

    RefList<PresentModel> presents_;
    KRTTableView* tableView_ = nullptr;

private:
    Node* emptySign_ = nullptr;
};
