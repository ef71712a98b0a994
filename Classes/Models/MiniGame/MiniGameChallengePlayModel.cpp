#include "Models/MiniGame/MiniGameChallengePlayModel.h"

void MiniGameChallengePlayModel::setDataFromMap(const VariantMap& data) {
    setAddMiniGamePoint(getInt(data, "add_minigame_point"));
    setAddGachaPoint(getInt(data, "add_gacha_point"));
    setAddGold(getInt(data, "add_gold"));
    // The keys look swapped, but this is how the server uses them.
    setChallengeResult(static_cast<MiniGameInfo::ChallengeResultType>(getInt(data, "minigame_result")));
    setTrainingResult(static_cast<MiniGameInfo::TrainingResultType>(getInt(data, "challenge_result")));
}
