#pragma once

#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the answer to "eventStatus".
class ScenarioEventUserModelManager final : public AnswerStore {
public:
    ScenarioEventUserModelManager();

    /// Always the same record, which each answer refills.
    ScenarioEventUserModel* getScenarioEventUserModel() const { return record_; }

private:
    void saveEventUserData(const VariantMap& data);
    void load();

    RefPtr<ScenarioEventUserModel> record_ = engine::make<ScenarioEventUserModel>();
};
