#pragma once

#include "Models/Ranking/RankInfoModel.h"
#include "Protocol.h"
#include "UtilClasses/Prelude.h"

/// The requests of the rankings, spelt here once; `RankingListModelManager` reads their answers.
namespace requests {

/// The key under which "rankingList" names its ranking, in the request and in its answer.
inline constexpr const char* kRankingCategory = protocol::key::kRankingCategory;

/// The best of one ranking, over each of its periods.
Variant rankingList(RankInfoModel::RankingCategory category);

}  // namespace requests
