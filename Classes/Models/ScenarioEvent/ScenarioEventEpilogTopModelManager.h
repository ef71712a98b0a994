/*
 * Binds the epilogue sale's record to the action that fills it; ScenarioEventEpilogueModelManager
 * reads its time limits when it builds a sale.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventEpilogTopModel.h"
#include "Models/Store/RefilledRecordStore.h"
#include "UtilClasses/Network/Actions.h"

/// Keeps the answer to "eventEpilog".
class ScenarioEventEpilogTopModelManager final : public RefilledRecordStore<ScenarioEventEpilogTopModel> {
public:
    ScenarioEventEpilogTopModelManager() : RefilledRecordStore(action::kEventEpilog) {}

    ScenarioEventEpilogTopModel* getScenarioEventEpilogTopModel() const { return record(); }
};
