#pragma once

#include "Models/ScenarioEvent/ScenarioEventCharacterModel.h"

/// Reads an event's partners.
class ScenarioEventCharacterModelManager {
public:
    static RefList<ScenarioEventCharacterModel> getScenarioEventCharacterModelListByScenarioEventID(int eventId);
    /// Never null: an unknown character has a blank record.
    static ScenarioEventCharacterModel* getScenarioEventCharacterModelByCharacterID(int eventId, int characterId);
    /// Those whom the player may choose now, in the server's order.
    static RefList<ScenarioEventCharacterModel> getScenarioEventSelectableCharacterModelListByScenarioEventID(
        int eventId);
};
