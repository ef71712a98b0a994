#pragma once

#include "Models/ScenarioEvent/ScenarioEventEpilogTopModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the answer to "eventEpilog".
class ScenarioEventEpilogTopModelManager final : public AnswerStore {
public:
    ScenarioEventEpilogTopModelManager() {
        stores("eventEpilog", [this](const VariantMap& data) { record_->setDataFromMap(data); });
    }

    /// Always the same record, which each answer refills.
    ScenarioEventEpilogTopModel* getScenarioEventEpilogTopModel() const { return record_; }

private:
    RefPtr<ScenarioEventEpilogTopModel> record_ = engine::make<ScenarioEventEpilogTopModel>();
};
