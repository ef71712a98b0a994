#pragma once

#include "Models/ScenarioEvent/ScenarioEventEpilogTopModel.h"
#include "Models/Store/RefilledRecordStore.h"

/// Keeps the answer to "eventEpilog".
class ScenarioEventEpilogTopModelManager final : public RefilledRecordStore<ScenarioEventEpilogTopModel> {
public:
    ScenarioEventEpilogTopModelManager() : RefilledRecordStore("eventEpilog") {}

    ScenarioEventEpilogTopModel* getScenarioEventEpilogTopModel() const { return record(); }
};
