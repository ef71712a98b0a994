#pragma once

#include <optional>

#include "Models/Shop/ShopAvatarRankingModel.h"
#include "Models/Store/AnswerStore.h"
#include "UtilClasses/Network/Actions.h"

/// The avatar shop's top sellers and new arrivals, less the items that are unknown here or out of their period.
/// An answer is kept as it came and read against the avatar items when the shop first asks for it, as it is built:
/// the rankings arrive with the answers that the shop's button fetches, in a frame of the screen still in front.
class ShopAvatarRankingModelManager final : public AnswerStore {
public:
    enum class RankingType { Popularity = 1, NewArrival = 2 };

    ShopAvatarRankingModelManager() { stores(action::kAvatarRanking, &ShopAvatarRankingModelManager::saveRanking); }

    RefList<ShopAvatarRankingModel> getPopularityRanking() const { return popularity_.places(); }
    RefList<ShopAvatarRankingModel> getNewArrvialRanking() const { return newArrivals_.places(); }
    /// The ids of what the player has bought, among the new arrivals and then among the top sellers.
    std::vector<int> getIsPurchasedVector() const;

private:
    /// One ranking's answer, and its places once asked for.
    class Ranking {
    public:
        void store(const VariantList& entries);
        const RefList<ShopAvatarRankingModel>& places() const;

    private:
        VariantList entries_;
        mutable std::optional<RefList<ShopAvatarRankingModel>> places_;
    };

    void saveRanking(const VariantMap& data);

    Ranking popularity_;
    Ranking newArrivals_;
};
