#pragma once

#include "Models/ScenarioEvent/ScenarioEventTopModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the answer to "eventTop".
class ScenarioEventTopModelManager final : public AnswerStore {
public:
    ScenarioEventTopModelManager() {
        stores("eventTop", [this](const VariantMap& data) { record_->setDataFromMap(data); });
    }

    /// Always the same record, which each answer refills.
    ScenarioEventTopModel* getScenarioEventTopModel() const { return record_; }

private:
    RefPtr<ScenarioEventTopModel> record_ = engine::make<ScenarioEventTopModel>();
};
