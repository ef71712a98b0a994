/*
 * Turns a ranking category into the parameters of the ranking list request, sent as the enum's
 * number.
 */
#include "Models/Ranking/RankingRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant rankingList(RankInfoModel::RankingCategory category) {
    return Request::getRequestParam(action::kRankingList, {{kRankingCategory, static_cast<int>(category)}});
}

}  // namespace requests
