#pragma once

#include "Models/Store/Record.h"

/// The player's standing in the event that was last asked about.
class ScenarioEventUserModel final : public Ref {
public:
    /// The server has further codes, all of which mean that a partner is chosen.
    enum class ScenarioEventUserStatus { NoPartner = 0, FreeToChangePartner = 4 };
    /// Every route but the Sweet one counts as Premier.
    enum class ScenarioEventRouteType { Undecided = 0, Sweet = 1, Premier = 2 };

    static constexpr int kNoFever = -1;
    static constexpr int kNotRanked = -1;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(bool, IsEntryFlg);
    PROPERTY(int, CharacterID, -1);
    PROPERTY(ScenarioEventUserStatus, UserStatus);
    /// Seconds left.
    PROPERTY(int, FeverTime, -1);
    PROPERTY(int, FeverID, -1);
    /// The beauty that the story's gates ask for.
    PROPERTY(int, TotalEventParameter);
    /// The player's own part of it.
    PROPERTY(int, EventParameter);
    PROPERTY(int, Ranking);
    PROPERTY(int, FriendCount);
    PROPERTY(int, FriendCountMax);
    PROPERTY(int, ClearCount);
    PROPERTY(int, MaxClearCount);
    PROPERTY(ScenarioEventRouteType, RouteType);
    PROPERTY(bool, IsRankIn);
};
