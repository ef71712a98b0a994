/*
 * Stores which notices the server lists, and joins them with the master's titles and types when a
 * screen asks. A notice needs both a master entry and a stored row to appear.
 */
#include "Models/News/NewsModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

Table currentNews() {
    return Model::table(Model::TableType::News);
}

void saveNews(const VariantMap& data) {
    currentNews().rewrite(getList(data, out::kInfoList),
                          {{"info_id", out::kInfoId}, {"start", out::kStart}, {"end", out::kEnd}});
}

}  // namespace

NewsModelManager::NewsModelManager() {
    stores(action::kNews, saveNews);
}

RefList<NewsModel> NewsModelManager::getNewsModelList() {
    RefList<NewsModel> current;
    for (NewsModel* news : master_.all()) {
        // If an id was stored more than once, the row inserted last is taken.
        const VariantMap row = currentNews().row("where info_id = ? order by rowid desc", {news->getInfoId()});
        if (row.empty()) continue;
        news->setStart(getInt(row, "start"));
        news->setEnd(getInt(row, "end"));
        current.emplace_back(news);
    }
    return current;
}

int NewsModelManager::getLatestInfoId() {
    // Starting from 0 gives the empty result; ids 3, 8 and 5 give 8.
    int latest = 0;
    for (const NewsModel* news : getNewsModelList()) latest = std::max(latest, news->getInfoId());
    return latest;
}
