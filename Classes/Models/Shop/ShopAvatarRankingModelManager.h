#pragma once

#include "Models/Shop/ShopAvatarRankingModel.h"
#include "Models/Store/AnswerStore.h"

/// The avatar shop's top sellers and new arrivals, less the items that are unknown here or out of their period.
class ShopAvatarRankingModelManager final : public AnswerStore {
public:
    enum class RankingType { Popularity = 1, NewArrival = 2 };

    ShopAvatarRankingModelManager() { stores("avatarRanking", &ShopAvatarRankingModelManager::saveRanking); }

    RefList<ShopAvatarRankingModel> getPopularityRanking() const { return popularity_; }
    RefList<ShopAvatarRankingModel> getNewArrvialRanking() const { return newArrivals_; }
    /// The ids of what the player has bought, among the new arrivals and then among the top sellers.
    std::vector<int> getIsPurchasedVector() const;

private:
    void saveRanking(const VariantMap& data);

    RefList<ShopAvatarRankingModel> popularity_;
    RefList<ShopAvatarRankingModel> newArrivals_;
};
