#pragma once

#include "Models/ScenarioEvent/Story/ScenarioEventAvatarCheckModel.h"

/// Reads the avatar gates of the event stories.
class ScenarioEventMissionManager final : public Ref {
public:
    /// Never null: an unknown mission is logged, and has a blank record.
    static ScenarioEventAvatarCheckModel* getScenarioEventAvatarCheckModelByID(int missionId);
};
