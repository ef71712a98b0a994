#pragma once

#include "Models/ScenarioEvent/ScenarioEventMyPageModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the answer to "eventMypage".
class ScenarioEventMyPageModelManager final : public AnswerStore {
public:
    ScenarioEventMyPageModelManager() {
        stores("eventMypage", [this](const VariantMap& data) { record_->setDataFromMap(data); });
    }

    /// Always the same record, which each answer refills.
    ScenarioEventMyPageModel* getScenarioEventMyPageModel() const { return record_; }

private:
    RefPtr<ScenarioEventMyPageModel> record_ = engine::make<ScenarioEventMyPageModel>();
};
