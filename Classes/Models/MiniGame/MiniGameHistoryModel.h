/*
 * Carries a training's result and time beside its gold, minigame points and gacha points, each
 * kept as a total and as separate gains, with none of them computed here.
 */
#pragma once

#include "Models/MiniGame/MiniGameInfo.h"
#include "Models/Store/Record.h"

/// One past training.
class MiniGameHistoryModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& row);

    PROPERTY(MiniGameInfo::TrainingResultType, TrainingResult);
    PROPERTY(int, Timestamp);
    PROPERTY(int, TotalGold);
    PROPERTY(int, AddGold);
    PROPERTY(int, TotalMiniGamePoint);
    PROPERTY(int, TrainingMiniGamePoint);
    PROPERTY(int, ChallengeMiniGamePoint);
    PROPERTY(int, TotalGachaPoint);
    PROPERTY(int, AddGachaPoint);
};
