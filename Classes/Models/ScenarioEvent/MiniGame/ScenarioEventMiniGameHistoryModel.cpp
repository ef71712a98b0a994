#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameHistoryModel.h"

void ScenarioEventMiniGameHistoryModel::setDataFromMap(const VariantMap& entry) {
    setResult(static_cast<ResultType>(getInt(entry, "result")));
    setTotalGold(getInt(entry, "total_gold"));
    setIncreaseGold(getInt(entry, "add_gold"));
    setTimeStamp(getInt(entry, "timestamp"));
    setTotalMiniGamePoint(getInt(entry, "total_minigame_p"));
    setIncreaseMinigamePoint(getInt(entry, "training_minigame_p"));
}
