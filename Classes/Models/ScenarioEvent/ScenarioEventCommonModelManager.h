#pragma once

#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"

/// Reads the master of events, and says which of them are running.
class ScenarioEventCommonModelManager {
public:
    /// Never null: an unknown event has a blank record, which is never in its period.
    static ScenarioEventCommonModel* getScenarioEventCommonModelByScenarioEventID(int eventId);
    static bool isAvailableScenarioEvent(int eventId);
    /// In file order. Outside the event screens, the first is the current event.
    static std::vector<int> getAvailableScenarioEventIds();
};
