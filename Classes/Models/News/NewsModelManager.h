#pragma once

#include "Models/News/NewsModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The notices. One is current for as long as the server lists it.
class NewsModelManager final : public AnswerStore {
public:
    NewsModelManager();

    /// The current ones in master order, with the server's dates.
    RefList<NewsModel> getNewsModelList();
    /// The largest id among them; 0 when there are none.
    int getLatestInfoId();

private:
    Master<NewsModel> master_{"news/json/news.json", &NewsModel::getInfoId, "info_list"};
};
