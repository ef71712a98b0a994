#pragma once

#include "Models/Ranking/RankInfoModel.h"
#include "Models/Ranking/RankingListModel.h"
#include "Models/Store/AnswerStore.h"

/// The charm and elegance rankings, and the player's own places in them.
class RankingListModelManager final : public AnswerStore {
public:
    using RankingCategory = RankInfoModel::RankingCategory;
    using RankingType = RankInfoModel::RankingType;

    RankingListModelManager();

    /// The item ids that the best ten wear, from first place down to the first user who wears nothing.
    std::vector<std::vector<int>> getRankingTopOutfits(RankingCategory category) const;
    /// An avatar for each of them. Models know no nodes, so the screen names the class: `AvatarLayer`.
    template <class Avatar>
    RefList<Avatar> getRankingTopAvatars(RankingCategory category) const {
        RefList<Avatar> avatars;
        for (const auto& outfit : getRankingTopOutfits(category))
            avatars.emplace_back(Avatar::createWithAvatarList(outfit));
        return avatars;
    }

    /// First place first.
    RefList<RankingListModel> getRankingListModelVector(RankingCategory category, RankingType type) const;
    RefList<RankInfoModel> getRankInfoList() const;
};
