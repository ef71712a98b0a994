#pragma once

#include "Models/Store/Record.h"

/// A gate of an event story that asks for one avatar item.
class ScenarioEventAvatarCheckModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "mission_id"));
        setRequiredItemID(getInt(entry, "item_id"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, RequiredItemID);
};
