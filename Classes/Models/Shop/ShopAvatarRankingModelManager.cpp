/*
 * Stores each ranking's raw entries when an answer arrives and builds its places on first use.
 * Building joins the entries with the avatar items and drops those that can't be shown; the result
 * is kept until the next answer for that ranking.
 */
#include "Models/Shop/ShopAvatarRankingModelManager.h"

#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

RefList<ShopAvatarRankingModel> rankingFrom(const VariantList& entries) {
    const RefList<ShopAvatarRankingModel> places = recordsFrom<ShopAvatarRankingModel>(entries);
    std::vector<int> ids;
    for (const ShopAvatarRankingModel* place : places) ids.push_back(place->getItemID());
    // One call fetches the items for all the places.
    const std::map<int, RefPtr<AvatarItemModel>> items = AvatarItemDBHelper::getAvatarItems(ids);
    RefList<ShopAvatarRankingModel> ranking;
    for (ShopAvatarRankingModel* place : places) {
        const auto found = items.find(place->getItemID());
        AvatarItemModel* item = found == items.end() ? nullptr : found->second.get();
        // Dropped places leave no gap and the order holds: of items 5, 7 and 9 with 7 unknown, 5
        // and 9 remain.
        if (!item || !isAvailableNow(item->getStart(), item->getEnd())) continue;
        place->setAvatarItemModel(item);
        ranking.emplace_back(place);
    }
    return ranking;
}

}  // namespace

void ShopAvatarRankingModelManager::Ranking::store(const VariantList& entries) {
    entries_ = entries;
    // Discards the built places, so that the next `places()` reads the new entries.
    places_.reset();
}

const RefList<ShopAvatarRankingModel>& ShopAvatarRankingModelManager::Ranking::places() const {
    if (!places_) places_ = rankingFrom(entries_);
    return *places_;
}

void ShopAvatarRankingModelManager::saveRanking(const VariantMap& data) {
    const VariantList& entries = getList(data, out::kAvatarList);
    // A category other than these two stores nothing.
    switch (static_cast<RankingType>(getInt(data, out::kCategoryType))) {
        case RankingType::Popularity: popularity_.store(entries); break;
        case RankingType::NewArrival: newArrivals_.store(entries); break;
    }
}

std::vector<int> ShopAvatarRankingModelManager::getIsPurchasedVector() const {
    std::vector<int> itemIds;
    // An item bought and listed in both rankings appears twice in the result.
    for (const Ranking* ranking : {&newArrivals_, &popularity_}) {
        for (const ShopAvatarRankingModel* place : ranking->places()) {
            if (place->getIsPurchased()) itemIds.push_back(place->getItemID());
        }
    }
    return itemIds;
}
