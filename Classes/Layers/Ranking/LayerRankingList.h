/*
 * Declares a screen that is both data source and delegate of its own table and answers it from
 * users_. The table exists only after initWithArguments, which must therefore succeed before
 * didAppear starts the animation prepared there.
 */
#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Layers/Ranking/RankingScreen.h"
#include "Models/Ranking/RankInfoModel.h"
#include "Models/Store/Record.h"

/// The full list of one ranking, charm or elegance, for the period chosen by its tabs: daily, monthly or all-time.
class LayerRankingList final : public RankingScreen,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerRankingList* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerRankingList>(&LayerRankingList::initWithArguments, arguments, scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void willAppear() override;
    void didAppear() override { tableView_->startEnterAnimation(); }
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(users_.size()); }
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    using Category = RankInfoModel::RankingCategory;
    using Period = RankInfoModel::RankingType;

    void didTapTab(Period period);
    /// Reads the period's list and shows it.
    void refresh();

    // Replaced by the "ranking_type" argument before anything is drawn.
    Category category_ = Category::Charm;
    Period period_ = Period::Daily;
    // The rows on show, in order of rank; the index plus one is the rank. Replace it together with
    // a reload, because the table reads its count and cells from here.
    RefList<RankingListModel> users_;
    // Stays null if the layout cannot be built.
    Node* tabs_ = nullptr;
    KRTTableView* tableView_ = nullptr;
    Node* emptyNotice_ = nullptr;
};
