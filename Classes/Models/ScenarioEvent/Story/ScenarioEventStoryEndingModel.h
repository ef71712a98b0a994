#pragma once

#include "Models/Store/Record.h"

/// What reaching an ending of an event brought.
class ScenarioEventStoryEndingModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setAppealID(getInt(entry, "appeal_id"));
        setIncreaseFriendCount(getInt(entry, "add_friend_count"));
    }

    PROPERTY(int, AppealID, -1);
    /// By how much the limit on event friends grows.
    PROPERTY(int, IncreaseFriendCount, -1);
};
