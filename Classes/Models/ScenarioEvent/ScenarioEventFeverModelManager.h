#pragma once

#include "Models/ScenarioEvent/ScenarioEventFeverModel.h"

/// Reads an event's fevers.
class ScenarioEventFeverModelManager {
public:
    static RefList<ScenarioEventFeverModel> getScenarioEventFeverModelListByScenarioEventID(int eventId);
    /// Never null: an unknown fever has a blank record.
    static ScenarioEventFeverModel* getScenarioEventFeverModelByFeverID(int eventId, int feverId);
    static std::string getFirstCharacterSelectTextByScenarioEventID(int eventId);
};
