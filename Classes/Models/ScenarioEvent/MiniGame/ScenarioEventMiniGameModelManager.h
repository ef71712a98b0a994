#pragma once

#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameHistoryModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the rivals, the last result and the history of an event's makeup game.
class ScenarioEventMiniGameModelManager final : public AnswerStore {
public:
    ScenarioEventMiniGameModelManager();

    RefList<ScenarioEventMiniGameCompetitorModel> getScenarioEventMiniGameCompetitorModelList() const {
        return rivals_;
    }
    RefList<ScenarioEventMiniGameHistoryModel> getScenarioEventMiniGameHistoryModelList() const { return history_; }
    /// Always the same record, which each answer refills.
    ScenarioEventMiniGameResultModel* getScenarioEventMiniGameResultModel() const { return result_; }

private:
    RefList<ScenarioEventMiniGameCompetitorModel> rivals_;
    RefList<ScenarioEventMiniGameHistoryModel> history_;
    RefPtr<ScenarioEventMiniGameResultModel> result_ = engine::make<ScenarioEventMiniGameResultModel>();
};
