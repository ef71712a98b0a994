/*
 * Ties the entry present record to its server action, leaving storage to the base class.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventEntryPresentModel.h"
#include "Models/Store/RefilledRecordStore.h"
#include "UtilClasses/Network/Actions.h"

/// Keeps the answer to "eventEntryPresent".
class ScenarioEventEntryPresentModelManager final : public RefilledRecordStore<ScenarioEventEntryPresentModel> {
public:
    // The action name tells the base class which answer belongs to this keeper.
    ScenarioEventEntryPresentModelManager() : RefilledRecordStore(action::kEventEntryPresent) {}

    ScenarioEventEntryPresentModel* getScenarioEventEntryPresentModel() const { return record(); }
};
