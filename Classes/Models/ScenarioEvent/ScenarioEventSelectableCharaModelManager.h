#pragma once

#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModel.h"
#include "Models/Store/RefilledRecordStore.h"

/// Keeps the answer to "eventSelectableChara".
class ScenarioEventSelectableCharaModelManager final : public RefilledRecordStore<ScenarioEventSelectableCharaModel> {
public:
    ScenarioEventSelectableCharaModelManager() : RefilledRecordStore("eventSelectableChara") {}

    ScenarioEventSelectableCharaModel* getScenarioEventSelectableCharaModel() const { return record(); }
};
