/*
 * Fills a table with the users of one ranking, under three period tabs, with a notice in its place
 * when the list is empty. The category is fixed by the arguments, while the period follows the
 * tabs. Both the first display and a change of tab go through refresh, which replaces users_ and
 * reloads the table; the table then calls back for its rows.
 */
#include "Layers/Ranking/LayerRankingList.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Ranking/RankingListCell.h"
#include "Models/ModelManager.h"
#include "Models/Ranking/RankingListModelManager.h"
#include "layouts/common/common.h"
#include "layouts/ranking/ranking.h"

namespace {

using Tabs = layout::ranking::RankingTabs;

// didTapTab indexes this table by the period's numeric value, so the rows must stay in the order
// of the enum.
constexpr std::pair<int, RankInfoModel::RankingType> kTabs[] = {{Tabs::kDaily, RankInfoModel::RankingType::Daily},
                                                                {Tabs::kMonthly, RankInfoModel::RankingType::Monthly},
                                                                {Tabs::kAllTime, RankInfoModel::RankingType::AllTime}};

// The category is cast from an integer argument and may match no enumerator.
bool isKnown(RankInfoModel::RankingCategory category) {
    return category == RankInfoModel::RankingCategory::Charm || category == RankInfoModel::RankingCategory::Elegance;
}

}  // namespace

bool LayerRankingList::initWithArguments(VariantMap arguments, Navigator* scene) {
    // Read first, because the arguments are moved away in the next step.
    category_ = static_cast<Category>(getInt(arguments, "ranking_type"));
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    const Rect& content = getContentRect();

    tabs_ = UIGenerator::create(Tabs::kPath);
    if (tabs_) {
        place(this, tabs_, {0, content.maxY()}, anchor::kTopLeft);
        for (const auto& [tag, period] : kTabs) onTap(tabs_, tag, [this, period] { didTapTab(period); });
    }
    const Rect list = spotRect(layout::ranking::ListPlaces::kPath, layout::ranking::ListPlaces::kList, content);
    tableView_ = KRTTableView::create(this, list.size);
    tableView_->setDelegate(this);
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    place(this, tableView_, list.origin, anchor::kBottomLeft);

    using Dialog = layout::common::CommonCharacterDialog;
    emptyNotice_ = UIGenerator::create(Dialog::kPath, withPlaceholders({"ランキングは現在ありません"}));
    if (emptyNotice_) place(this, emptyNotice_, getLayerSize().center());
    // Must follow the making of the table and the notice, as it writes to both.
    refresh();
    tableView_->prepareEnterAnimation();
    return true;
}

void LayerRankingList::willAppear() {
    if (category_ == Category::Charm) setTitleBar("魅力ランキング");
    if (category_ == Category::Elegance) setTitleBar("エレガンスランキング");
}

void LayerRankingList::didTapTab(Period period) {
    if (period == period_) {
        // A tap on the chosen tab only keeps it switched on; the list is neither read again nor
        // animated.
        setToggled(tabs_, kTabs[static_cast<int>(period)].first, true);
        return;
    }
    period_ = period;
    refresh();
    tableView_->prepareEnterAnimation();
    tableView_->startEnterAnimation();
}

void LayerRankingList::refresh() {
    for (const auto& [tag, period] : kTabs) setToggled(tabs_, tag, period == period_);
    // For an unknown category users_ stays empty, and the notice shows.
    if (isKnown(category_))
        users_ =
            ModelManager::getInstance()->getRankingListModelManager()->getRankingListModelVector(category_, period_);
    tableView_->reloadData();
    if (emptyNotice_) emptyNotice_->setVisible(users_.empty());
}

Size LayerRankingList::cellSizeForTable(engine::TableView*) {
    return RankingListCell::kSize;
}

engine::TableViewCell* LayerRankingList::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<RankingListCell>();
    if (!cell) cell = RankingListCell::create();
    if (!cell) return nullptr;
    // Rows count from 0 and ranks from 1, so row 0 shows rank 1.
    cell->setUser(*users_[index], index + 1);
    // tableCellTouched finds the user by this tag. It must be set on each use, since a reused cell
    // still carries the index of its former row.
    cell->setTag(index);
    return cell;
}

void LayerRankingList::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const int index = cell->getTag();
    if (index >= 0 && index < static_cast<int>(users_.size())) openStatus(*users_[index]);
}
