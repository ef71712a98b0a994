/*
 * Saves three ranking answers in three tables and reads them back as outfits, ranked users and the
 * player's own places. Ranks in the first two come from the order of the answer's lists, not from
 * a field in it. Category and period are stored as their enum numbers, and the getters filter by
 * the same numbers.
 */
#include "Models/Ranking/RankingListModelManager.h"

#include "Models/Model.h"
#include "Models/Ranking/RankingRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

// The most places that getRankingTopOutfits asks for.
constexpr int kTopCount = 10;

using enum RankInfoModel::RankingCategory;
using enum RankInfoModel::RankingType;

// Pairs each category with the key that holds its users in the top answer.
constexpr std::pair<RankInfoModel::RankingCategory, const char*> kCategoryKeys[] = {{Charm, out::kAvatarRanking},
                                                                                    {Elegance, out::kParameterRanking}};
// Pairs each period with its list's key in the ranking answer.
constexpr std::pair<RankInfoModel::RankingType, const char*> kPeriodKeys[] = {
    {Daily, out::kDaily}, {Monthly, out::kMonthly}, {AllTime, out::kHistory}};

Table topItems() {
    return Model::table(Model::TableType::RankingTopList);
}

Table rankedUsers() {
    return Model::table(Model::TableType::RankingList);
}

Table ownPlaces() {
    return Model::table(Model::TableType::RankInformation);
}

void saveRankingTop(const VariantMap& data) {
    // The answer covers both categories, so the whole table is cleared.
    topItems().remove();
    for (const auto& [category, key] : kCategoryKeys) {
        // Starts again for each category, so both count from 1.
        int rank = 0;
        for (const Variant& user : getList(getMap(getMap(data, out::kRankingList), key), out::kUserList)) {
            // One row for each item worn. A user without items still uses up a rank but leaves no
            // row.
            topItems().insertAll(getList(user.asMap(), out::kItemList),
                                 {Column::fixed("rank_id", ++rank),
                                  Column::fixed("category", static_cast<int>(category)),
                                  {"item_id", out::kItemMstId}});
        }
    }
}

void saveRankingList(const VariantMap& data) {
    const int category = getInt(data, out::kRankingCategory);
    // The answer covers a single category, so the other one's rows stay. This must come before the
    // loop, which adds the periods one after another.
    rankedUsers().remove("where category = ?", {category});
    for (const auto& [period, key] : kPeriodKeys) {
        VariantList users;
        for (const Variant& element : getList(data, key)) {
            // A copy, since the answer is read-only and the rank has to be added.
            VariantMap user = element.asMap();
            // The size before the user is added gives the place: 0 users so far makes rank 1. Each
            // period counts afresh.
            user["rank_id"] = static_cast<int>(users.size()) + 1;
            users.emplace_back(std::move(user));
        }
        rankedUsers().insertAll(users, {"rank_id",
                                        Column::fixed("category", category),
                                        Column::fixed("type", static_cast<int>(period)),
                                        Column::text("nickname", out::kNickname),
                                        Column("chara_id", out::kCharaMstId),
                                        Column::text("introduction", out::kIntroduction),
                                        Column::text("avatar_thumbnail_url", out::kAvatarThumbnailUrl),
                                        Column::text("friend_search_code", out::kFriendSearchCode),
                                        {"relevance_type", out::kRelevanceType}});
    }
}

void saveRankInformation(const VariantMap& data) {
    ownPlaces().rewrite(getList(data, out::kRankingList),
                        {{"rank", out::kRank}, {"category", out::kRankingCategory}, {"type", out::kPeriodType}});
}

}  // namespace

RankingListModelManager::RankingListModelManager() {
    stores(action::kRankingTop, saveRankingTop);
    stores(action::kRankingList, saveRankingList);
    stores(action::kRankInformation, saveRankInformation);
}

std::vector<std::vector<int>> RankingListModelManager::getRankingTopOutfits(RankingCategory category) const {
    std::vector<std::vector<int>> outfits;
    for (int rank = 1; rank <= kTopCount; ++rank) {
        // Row order keeps the items as the answer listed them.
        const VariantList rows =
            topItems().rows("where category = ? and rank_id = ? order by rowid", {static_cast<int>(category), rank});
        // Ends at the first gap: if the third user wears nothing, ranks 1, 2 and 4 have rows, and
        // two outfits are returned.
        if (rows.empty()) break;
        outfits.push_back(intsFrom(rows, "item_id"));
    }
    return outfits;
}

RefList<RankingListModel> RankingListModelManager::getRankingListModelVector(RankingCategory category,
                                                                             RankingType type) const {
    return recordsFrom<RankingListModel>(rankedUsers().rows("where category = ? and type = ? order by rank_id",
                                                            {static_cast<int>(category), static_cast<int>(type)}));
}

RefList<RankInfoModel> RankingListModelManager::getRankInfoList() const {
    return recordsFrom<RankInfoModel>(ownPlaces().rows());
}
