/*
 * Describes one place by its rank, its ranking and its period, read from a stored row.
 */
#pragma once

#include "Models/Store/Record.h"

/// A place that the player has reached in a ranking.
class RankInfoModel final : public Ref {
public:
    // These numbers are stored in the ranking tables and sent in requests, so they must keep their
    // values.
    enum class RankingCategory { Charm = 0, Elegance = 1 };
    enum class RankingType { Daily = 0, Monthly = 1, AllTime = 2 };

    void setDataFromMap(const VariantMap& row) {
        setRank(getInt(row, "rank"));
        setCategory(static_cast<RankingCategory>(getInt(row, "category")));
        setType(static_cast<RankingType>(getInt(row, "type")));
    }

    PROPERTY(int, Rank, -1);
    PROPERTY(RankingCategory, Category);
    PROPERTY(RankingType, Type);
};
