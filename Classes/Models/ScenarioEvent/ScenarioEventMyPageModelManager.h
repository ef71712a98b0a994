#pragma once

#include "Models/ScenarioEvent/ScenarioEventMyPageModel.h"
#include "Models/Store/RefilledRecordStore.h"

/// Keeps the answer to "eventMypage".
class ScenarioEventMyPageModelManager final : public RefilledRecordStore<ScenarioEventMyPageModel> {
public:
    ScenarioEventMyPageModelManager() : RefilledRecordStore("eventMypage") {}

    ScenarioEventMyPageModel* getScenarioEventMyPageModel() const { return record(); }
};
