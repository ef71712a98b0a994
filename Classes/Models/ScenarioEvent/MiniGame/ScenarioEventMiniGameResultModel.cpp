/*
 * Fills the result from the top level of the answer to a finished game. Each call overwrites all
 * six fields, since the manager reuses one record for every answer.
 */
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventMiniGameResultModel::setDataFromMap(const VariantMap& entry) {
    setResult(static_cast<ResultType>(getInt(entry, out::kResult)));
    setTotalGold(getInt(entry, out::kTotalGold));
    setIncreaseGold(getInt(entry, out::kAddGold));
    setStaminaPoint(getInt(entry, out::kStaminaPoint));
    setTotalMiniGamePoint(getInt(entry, out::kTotalMinigamePoint));
    setIncreaseMinigamePoint(getInt(entry, out::kAddMinigamePoint));
}
