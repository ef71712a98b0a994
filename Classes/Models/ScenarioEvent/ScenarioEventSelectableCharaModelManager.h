/*
 * Ties one server answer to a single record through the base class, which does the storing, and
 * passes that record's pointer on under a typed name.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModel.h"
#include "Models/Store/RefilledRecordStore.h"
#include "UtilClasses/Network/Actions.h"

/// Keeps the answer to "eventSelectableChara".
class ScenarioEventSelectableCharaModelManager final : public RefilledRecordStore<ScenarioEventSelectableCharaModel> {
public:
    ScenarioEventSelectableCharaModelManager() : RefilledRecordStore(action::kEventSelectableChara) {}

    ScenarioEventSelectableCharaModel* getScenarioEventSelectableCharaModel() const { return record(); }
};
