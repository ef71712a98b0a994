#include "Models/Shop/ShopAvatarRankingModelManager.h"

#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/User/ServerTime.h"

namespace {

RefList<ShopAvatarRankingModel> rankingFrom(const VariantList& entries) {
    const RefList<ShopAvatarRankingModel> places = recordsFrom<ShopAvatarRankingModel>(entries);
    std::vector<int> ids;
    for (const ShopAvatarRankingModel* place : places) ids.push_back(place->getItemID());
    const std::map<int, RefPtr<AvatarItemModel>> items = AvatarItemDBHelper::getAvatarItems(ids);
    RefList<ShopAvatarRankingModel> ranking;
    for (ShopAvatarRankingModel* place : places) {
        const auto found = items.find(place->getItemID());
        AvatarItemModel* item = found == items.end() ? nullptr : found->second.get();
        if (!item || !isAvailableNow(item->getStart(), item->getEnd())) continue;
        place->setAvatarItemModel(item);
        ranking.emplace_back(place);
    }
    return ranking;
}

}  // namespace

void ShopAvatarRankingModelManager::saveRanking(const VariantMap& data) {
    const VariantList& entries = getList(data, "avatar_list");
    switch (static_cast<RankingType>(getInt(data, "category_type"))) {
        case RankingType::Popularity: popularity_ = rankingFrom(entries); break;
        case RankingType::NewArrival: newArrivals_ = rankingFrom(entries); break;
    }
}

std::vector<int> ShopAvatarRankingModelManager::getIsPurchasedVector() const {
    std::vector<int> itemIds;
    for (const auto* ranking : {&newArrivals_, &popularity_}) {
        for (const ShopAvatarRankingModel* place : *ranking) {
            if (place->getIsPurchased()) itemIds.push_back(place->getItemID());
        }
    }
    return itemIds;
}
