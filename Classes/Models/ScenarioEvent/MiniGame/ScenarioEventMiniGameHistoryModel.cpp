/*
 * Fills a past game from one entry of the history answer, whose keys for minigame points differ
 * from those that the result model reads for its own.
 */
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameHistoryModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventMiniGameHistoryModel::setDataFromMap(const VariantMap& entry) {
    setResult(static_cast<ResultType>(getInt(entry, out::kResult)));
    setTotalGold(getInt(entry, out::kTotalGold));
    setIncreaseGold(getInt(entry, out::kAddGold));
    setTimeStamp(getInt(entry, out::kTimestamp));
    setTotalMiniGamePoint(getInt(entry, out::kTotalMinigameP));
    setIncreaseMinigamePoint(getInt(entry, out::kTrainingMinigameP));
}
