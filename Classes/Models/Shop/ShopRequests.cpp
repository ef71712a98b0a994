/*
 * Builds the ranking request with the ranking sent as its integer value, so the enumerators'
 * numbers reach the server.
 */
#include "Models/Shop/ShopRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant avatarRanking(ShopAvatarRankingModelManager::RankingType ranking) {
    return Request::getRequestParam(action::kAvatarRanking,
                                    {{protocol::key::kCategoryType, static_cast<int>(ranking)}});
}

}  // namespace requests
