#pragma once

#include "Layers/Ranking/RankingScreen.h"
#include "Models/Ranking/RankInfoModel.h"
#include "Models/Store/Record.h"

class CustomScrollView;

/// The entry to the rankings: the best ten of the charm and of the elegance ranking, side by side in two rows that
/// scroll, each with the way to its full list; and, once, the player's congratulations on entering a ranking.
class LayerRankingTop final : public RankingScreen {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerRankingTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerRankingTop>(&LayerRankingTop::initWithParentScene, scene);
    }
    bool initWithParentScene(Navigator* scene);

    void willAppear() override { setTitleBar("ランキング", false); }

    /// Shows the congratulations while the player is ranked, once for each time that she is.
    static void checkRankIn();

private:
    using Category = RankInfoModel::RankingCategory;

    /// Returns the bottom of what it added.
    float addRanking(Category category, float top, float rowHeight);
    Node* makeStrip(Category category, float rowHeight);

    RefList<RankingListModel> lists_[2];
};
