#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"

void ScenarioEventMiniGameResultModel::setDataFromMap(const VariantMap& entry) {
    setResult(static_cast<ResultType>(getInt(entry, "result")));
    setTotalGold(getInt(entry, "total_gold"));
    setIncreaseGold(getInt(entry, "add_gold"));
    setStaminaPoint(getInt(entry, "stamina_point"));
    setTotalMiniGamePoint(getInt(entry, "total_minigame_point"));
    setIncreaseMinigamePoint(getInt(entry, "add_minigame_point"));
}
