#pragma once

#include "Models/MiniGame/MiniGameInfo.h"
#include "Models/Store/Record.h"

/// The outcome of a training.
class MiniGameTrainingPlayModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& data);

    PROPERTY(MiniGameInfo::TrainingResultType, TrainingResult);
    PROPERTY(bool, IsExcellentBonus);
    PROPERTY(int, AppealId, -1);
    PROPERTY(int, AddMiniGamePoint);
    PROPERTY(int, AddGachaPoint);
    PROPERTY(int, AddGold);
    /// A queen challenge is offered.
    PROPERTY(bool, IsChallenge);
};
