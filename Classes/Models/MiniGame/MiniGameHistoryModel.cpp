/*
 * Fills one past training from a row of the history table; the keys are the column names that
 * `saveMiniGameHistory` writes, so a renamed column must change here, there and in the table's
 * schema.
 */
#include "Models/MiniGame/MiniGameHistoryModel.h"

void MiniGameHistoryModel::setDataFromMap(const VariantMap& row) {
    setTrainingResult(static_cast<MiniGameInfo::TrainingResultType>(getInt(row, "result")));
    setTimestamp(getInt(row, "timestamp"));
    setTotalGold(getInt(row, "total_gold"));
    setAddGold(getInt(row, "add_gold"));
    setTotalMiniGamePoint(getInt(row, "total_minigame_point"));
    setTrainingMiniGamePoint(getInt(row, "training_minigame_point"));
    setChallengeMiniGamePoint(getInt(row, "challenge_minigame_point"));
    setTotalGachaPoint(getInt(row, "total_gacha_point"));
    setAddGachaPoint(getInt(row, "add_gacha_point"));
}
