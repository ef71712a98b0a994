/*
 * Holds one game of the history. It borrows the result model's ResultType, so both read the same
 * codes, and adds a timestamp but has no stamina.
 */
#pragma once

#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"
#include "Models/Store/Record.h"

/// One past makeup game.
class ScenarioEventMiniGameHistoryModel final : public Ref {
public:
    using ResultType = ScenarioEventMiniGameResultModel::ResultType;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(ResultType, Result);
    PROPERTY(int, TotalGold, -1);
    PROPERTY(int, IncreaseGold, -1);
    PROPERTY(int, TimeStamp, -1);
    PROPERTY(int, TotalMiniGamePoint, -1);
    PROPERTY(int, IncreaseMinigamePoint, -1);
};
