#pragma once

#include "Models/ScenarioEvent/ScenarioEventEntryPresentModel.h"
#include "Models/Store/RefilledRecordStore.h"

/// Keeps the answer to "eventEntryPresent".
class ScenarioEventEntryPresentModelManager final : public RefilledRecordStore<ScenarioEventEntryPresentModel> {
public:
    ScenarioEventEntryPresentModelManager() : RefilledRecordStore("eventEntryPresent") {}

    ScenarioEventEntryPresentModel* getScenarioEventEntryPresentModel() const { return record(); }
};
