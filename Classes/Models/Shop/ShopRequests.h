#pragma once

#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "UtilClasses/Prelude.h"

/// The requests of the avatar shop, spelt here once; `ShopAvatarRankingModelManager` reads their answers.
namespace requests {

/// One of the shop's two rankings of avatar items.
Variant avatarRanking(ShopAvatarRankingModelManager::RankingType ranking);

}  // namespace requests
