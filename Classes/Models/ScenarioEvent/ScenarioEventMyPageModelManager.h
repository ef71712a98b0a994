/*
 * Connects the home screen's record with its server action, and gives screens a typed way to read
 * it.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventMyPageModel.h"
#include "Models/Store/RefilledRecordStore.h"
#include "UtilClasses/Network/Actions.h"

/// Keeps the answer to "eventMypage".
class ScenarioEventMyPageModelManager final : public RefilledRecordStore<ScenarioEventMyPageModel> {
public:
    ScenarioEventMyPageModelManager() : RefilledRecordStore(action::kEventMypage) {}

    ScenarioEventMyPageModel* getScenarioEventMyPageModel() const { return record(); }
};
