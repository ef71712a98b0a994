/*
 * Fills the outcome straight from the server's answer, with no table in between; the result and
 * the bonus flag are read from separate keys, and neither is derived from the other.
 */
#include "Models/MiniGame/MiniGameTrainingPlayModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void MiniGameTrainingPlayModel::setDataFromMap(const VariantMap& data) {
    setTrainingResult(static_cast<MiniGameInfo::TrainingResultType>(getInt(data, out::kResult)));
    setIsExcellentBonus(getBool(data, out::kExcellentbonusFlg));
    setAppealId(getInt(data, out::kAppealId));
    setAddMiniGamePoint(getInt(data, out::kAddMinigamePoint));
    setAddGachaPoint(getInt(data, out::kAddGachaPoint));
    setAddGold(getInt(data, out::kAddGold));
    setIsChallenge(getBool(data, out::kChallengeFlg));
}
