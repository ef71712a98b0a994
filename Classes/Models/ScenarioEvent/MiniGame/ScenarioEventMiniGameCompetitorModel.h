/*
 * Holds what the game shows of one rival; both point values are -1 until an entry is read.
 */
#pragma once

#include "Models/Store/Record.h"

/// A rival in the makeup game.
class ScenarioEventMiniGameCompetitorModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(std::string, Thumbnail);
    PROPERTY(std::string, NickName);
    PROPERTY(int, AvatarPoint, -1);
    PROPERTY(int, EventParameter, -1);
    PROPERTY(std::string, FriendSearchCode);
};
