/*
 * Ties one server answer to a single record through the base class, and passes that record's
 * pointer on under a typed name.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventTopModel.h"
#include "Models/Store/RefilledRecordStore.h"
#include "UtilClasses/Network/Actions.h"

/// Keeps the answer to "eventTop".
class ScenarioEventTopModelManager final : public RefilledRecordStore<ScenarioEventTopModel> {
public:
    ScenarioEventTopModelManager() : RefilledRecordStore(action::kEventTop) {}

    ScenarioEventTopModel* getScenarioEventTopModel() const { return record(); }
};
