#include "Models/MiniGame/MiniGameChallengePlayModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void MiniGameChallengePlayModel::setDataFromMap(const VariantMap& data) {
    setAddMiniGamePoint(getInt(data, out::kAddMinigamePoint));
    setAddGachaPoint(getInt(data, out::kAddGachaPoint));
    setAddGold(getInt(data, out::kAddGold));
    // The keys look swapped, but this is how the server uses them.
    setChallengeResult(static_cast<MiniGameInfo::ChallengeResultType>(getInt(data, out::kMinigameResult)));
    setTrainingResult(static_cast<MiniGameInfo::TrainingResultType>(getInt(data, out::kChallengeResult)));
}
