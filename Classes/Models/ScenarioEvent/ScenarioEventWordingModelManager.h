#pragma once

#include "Models/ScenarioEvent/ScenarioEventWordingModel.h"

/// Reads an event's texts.
class ScenarioEventWordingModelManager {
public:
    /// Never null: an unknown event has empty texts.
    static ScenarioEventWordingModel* getScenarioEventWordingModelByScenarioEventID(int eventId);
};
