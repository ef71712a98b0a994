#pragma once

#include "Models/ScenarioEvent/ScenarioEventEpilogueModel.h"

/// Reads an event's epilogues, and adds what the server last said of each. An unknown id gives a blank record.
class ScenarioEventEpilogueModelManager {
public:
    static ScenarioEventEpilogueModel* getScenarioEventEpilogueModelByScenarioEventID(int eventId);
    /// Of two with one item id, the later counts.
    static ScenarioEventEpilogueItemModel* getScenarioEventEpilogueItemModelByItemID(int eventId, int itemId);
};
