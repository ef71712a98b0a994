#pragma once

#include "Models/ScenarioEvent/ScenarioEventBonusModel.h"

/// Reads an event's rewards. One master names them all, and four more add what each use needs.
class ScenarioEventBonusModelManager {
public:
    static RefList<ScenarioEventBonusModel> getScenarioEventBonusModelListByScenarioEventID(int eventId);
    /// Never null: an unknown bonus has a blank record.
    static ScenarioEventBonusModel* getScenarioEventBonusModelByBonusID(int eventId, int bonusId);
    /// Never null either.
    static ScenarioEventBonusModel* getFirstMissionBonusModelByScenarioEventID(int eventId);
    static RefList<ScenarioEventBonusModel> getClearBonusModelListByScenarioEventID(int eventId);
    /// The best places first.
    static RefList<ScenarioEventBonusModel> getRankingBonusModelListByScenarioEventID(int eventId);
    static RefList<ScenarioEventBonusModel> getMyPageBonusModelListByScenarioEventID(int eventId);
};
