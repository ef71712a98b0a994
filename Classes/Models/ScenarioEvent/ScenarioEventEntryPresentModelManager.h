#pragma once

#include "Models/ScenarioEvent/ScenarioEventEntryPresentModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the answer to "eventEntryPresent".
class ScenarioEventEntryPresentModelManager final : public AnswerStore {
public:
    ScenarioEventEntryPresentModelManager() {
        stores("eventEntryPresent", [this](const VariantMap& data) { record_->setDataFromMap(data); });
    }

    /// Always the same record, which each answer refills.
    ScenarioEventEntryPresentModel* getScenarioEventEntryPresentModel() const { return record_; }

private:
    RefPtr<ScenarioEventEntryPresentModel> record_ = engine::make<ScenarioEventEntryPresentModel>();
};
