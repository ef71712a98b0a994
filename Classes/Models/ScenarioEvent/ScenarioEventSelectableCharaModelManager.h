#pragma once

#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModel.h"
#include "Models/Store/AnswerStore.h"

/// Keeps the answer to "eventSelectableChara".
class ScenarioEventSelectableCharaModelManager final : public AnswerStore {
public:
    ScenarioEventSelectableCharaModelManager() {
        stores("eventSelectableChara", [this](const VariantMap& data) { record_->setDataFromMap(data); });
    }

    /// Always the same record, which each answer refills.
    ScenarioEventSelectableCharaModel* getScenarioEventSelectableCharaModel() const { return record_; }

private:
    RefPtr<ScenarioEventSelectableCharaModel> record_ = engine::make<ScenarioEventSelectableCharaModel>();
};
