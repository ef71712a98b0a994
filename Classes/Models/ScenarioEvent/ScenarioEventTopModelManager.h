#pragma once

#include "Models/ScenarioEvent/ScenarioEventTopModel.h"
#include "Models/Store/RefilledRecordStore.h"

/// Keeps the answer to "eventTop".
class ScenarioEventTopModelManager final : public RefilledRecordStore<ScenarioEventTopModel> {
public:
    ScenarioEventTopModelManager() : RefilledRecordStore("eventTop") {}

    ScenarioEventTopModel* getScenarioEventTopModel() const { return record(); }
};
