#pragma once

#include "engine/ui/TableView.h"
#include "layouts/ranking/ranking.h"

class BaseLabel;
class BaseSprite;
class RankingListModel;

/// A row of a full ranking: the place, the avatar, the name, the partner and the message board.
class RankingListCell final : public engine::TableViewCell {
public:
    static constexpr Size kSize = layout::ranking::RankingListCell::kSize;

    static RankingListCell* create() { return engine::makeWith<RankingListCell>(&RankingListCell::initCell); }
    bool initCell();

    /// `rank` counts from 1.
    void setUser(const RankingListModel& user, int rank);

private:
    engine::Node* layout_ = nullptr;
    BaseSprite* friendIcon_ = nullptr;
    BaseSprite* badge_ = nullptr;
    BaseLabel* rank_ = nullptr;
    /// The player's picture, or the heroine's face for one who has none.
    engine::Node* avatar_ = nullptr;
};
