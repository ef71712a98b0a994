#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// What reaching an ending of an event brought.
class ScenarioEventStoryEndingModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setAppealID(getInt(entry, out::kAppealId));
        setIncreaseFriendCount(getInt(entry, out::kAddFriendCount));
    }

    PROPERTY(int, AppealID, -1);
    /// By how much the limit on event friends grows.
    PROPERTY(int, IncreaseFriendCount, -1);
};
