#include "Layers/News/NewsPopup.h"

#include "BaseClasses/KRTTableView.h"
#include "Layers/News/NewsCell.h"
#include "Models/ModelManager.h"
#include "Models/News/NewsModelManager.h"

namespace {

constexpr Size kRowSize{580, 140};
constexpr int kMostRowsShown = 5;
constexpr int kHeightAroundTable = 220;

}  // namespace

bool NewsPopup::init() {
    news_ = ModelManager::getInstance()->getNewsModelManager()->getNewsModelList();
    std::ranges::reverse(news_);
    const int tableHeight = static_cast<int>(kRowSize.height) * std::min<int>(news_.size(), kMostRowsShown);
    if (!initByTemplate(tableHeight + kHeightAroundTable, "お知らせ")) return false;

    auto* table = KRTTableView::create(this, {kRowSize.width, tableHeight}, kNoTag);
    table->setPosition(0, 50);
    addPart(table);
    return true;
}

Size NewsPopup::cellSizeForTable(engine::TableView*) {
    return kRowSize;
}

engine::TableViewCell* NewsPopup::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<NewsCell>();
    if (!cell) cell = NewsCell::create(table);
    cell->setNews(news_[index]);
    return cell;
}
