/*
 * Holds the outcome of one game: its grade, the gold and points gained with their totals, and the
 * stamina. Numbers start at -1.
 */
#pragma once

#include "Models/Store/Record.h"

/// The outcome of the last makeup game.
class ScenarioEventMiniGameResultModel final : public Ref {
public:
    enum class ResultType { Good = 0, Excellent = 1 };

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(ResultType, Result);
    PROPERTY(int, TotalGold, -1);
    PROPERTY(int, IncreaseGold, -1);
    PROPERTY(int, StaminaPoint, -1);
    PROPERTY(int, TotalMiniGamePoint, -1);
    PROPERTY(int, IncreaseMinigamePoint, -1);
};
