/*
 * Lists the notices in a popup whose height follows their number. init takes the list and sizes
 * the popup before it creates the table, which then fetches its cells through the data source
 * methods.
 */
#include "Layers/News/NewsPopup.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/KRTTableView.h"
#include "Layers/News/NewsCell.h"
#include "Models/ModelManager.h"
#include "Models/News/NewsModelManager.h"
#include "layouts/shell/shell.h"

namespace {

using List = layout::news::List;
constexpr int kMostRowsShown = 5;

/// A row of the table: a cell and the room around it.
Size rowSize() {
    return spotRect(List::kPath, List::kRow, {}).size;
}

}  // namespace

bool NewsPopup::init() {
    news_ = ModelManager::getInstance()->getNewsModelManager()->getNewsModelList();
    std::ranges::reverse(news_);
    const Size row = rowSize();
    // The table grows with the list up to the limit and scrolls beyond it: for rows 100 high,
    // three notices give 300 and eight give 500.
    const int tableHeight = static_cast<int>(row.height) * std::min<int>(news_.size(), kMostRowsShown);
    constexpr char kTitle[] = "お知らせ";
    const float room = spotRect(List::kPath, List::kRoom, {}).size.height;
    if (!initByTemplate(templateHeight({row.width, tableHeight + room}, kTitle), kTitle)) return false;

    auto* table = KRTTableView::create(this, {row.width, tableHeight}, kNoTag);
    addPart(table);
    arrange(List::kPath, {{List::kTable, table}});
    return true;
}

Size NewsPopup::cellSizeForTable(engine::TableView*) {
    return rowSize();
}

engine::TableViewCell* NewsPopup::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<NewsCell>();
    // A new cell is made only when the table has none to reuse; either way setNews fills it.
    if (!cell) cell = NewsCell::create(table);
    cell->setNews(news_[index]);
    return cell;
}
