#pragma once

#include "Models/Progress/ProgressModel.h"
#include "Models/Store/AnswerStore.h"

/// The player's progress with every character.
class ProgressModelManager final : public AnswerStore {
public:
    ProgressModelManager();

    /// By ascending character id.
    RefList<ProgressModel> getProgresses() const;
};
