#pragma once

#include "Models/Friend/FriendListModel.h"
#include "Models/MiniGame/MiniGameChallengePlayModel.h"
#include "Models/MiniGame/MiniGameHistoryModel.h"
#include "Models/MiniGame/MiniGameTrainingPlayModel.h"
#include "Models/Store/AnswerStore.h"

/// The rivals, the history and the last outcomes of the queen training, all as the server decided them.
class MiniGameModelManager final : public AnswerStore {
public:
    MiniGameModelManager();

    /// Reads the excellent count back after every answer.
    void save(const VariantMap& element) override;

    RefList<FriendListModel> getMiniGameFriendList() const;
    RefList<MiniGameHistoryModel> getMiniGameHistoryList() const;

    PROPERTY(int, ExcellentCount);
    /// Each outcome is null before its first answer, and a new record after every answer.
    REF_PROPERTY(MiniGameTrainingPlayModel, MiniGameTrainingPlayModel);
    REF_PROPERTY(MiniGameChallengePlayModel, MiniGameChallengePlayModel);
};
