#pragma once

#include "Models/Mission/StoryMissionType.h"
#include "Models/Store/Record.h"

/// A story mission that the player has yet to complete.
class MissionInfoModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& row) {
        setMissionID(getInt(row, "mission_id"));
        setMissionType(static_cast<StoryMissionType>(getInt(row, "mission_group_cd")));
    }

    PROPERTY(int, MissionID);
    PROPERTY(StoryMissionType, MissionType);
};
