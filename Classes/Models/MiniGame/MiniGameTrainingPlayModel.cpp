#include "Models/MiniGame/MiniGameTrainingPlayModel.h"

void MiniGameTrainingPlayModel::setDataFromMap(const VariantMap& data) {
    setTrainingResult(static_cast<MiniGameInfo::TrainingResultType>(getInt(data, "result")));
    setIsExcellentBonus(getBool(data, "excellentbonus_flg"));
    setAppealId(getInt(data, "appeal_id"));
    setAddMiniGamePoint(getInt(data, "add_minigame_point"));
    setAddGachaPoint(getInt(data, "add_gacha_point"));
    setAddGold(getInt(data, "add_gold"));
    setIsChallenge(getBool(data, "challenge_flg"));
}
