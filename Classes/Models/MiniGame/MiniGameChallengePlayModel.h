/*
 * Holds the result and the gains of one challenge, filled in one go by `setDataFromMap`; until
 * then the gacha points read -1, not 0.
 */
#pragma once

#include "Models/MiniGame/MiniGameInfo.h"
#include "Models/Store/Record.h"

/// The outcome of a queen challenge.
class MiniGameChallengePlayModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& data);

    PROPERTY(int, AddMiniGamePoint);
    PROPERTY(int, AddGachaPoint, -1);
    PROPERTY(int, AddGold);
    PROPERTY(MiniGameInfo::ChallengeResultType, ChallengeResult);
    PROPERTY(MiniGameInfo::TrainingResultType, TrainingResult);
};
