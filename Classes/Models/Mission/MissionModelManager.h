#pragma once

#include "Models/Mission/AvatarCheckModel.h"
#include "Models/Mission/LetterAnnouncementModel.h"
#include "Models/Mission/NormalEndModel.h"
#include "Models/Mission/ParameterCheckModel.h"
#include "Models/Mission/RouteSelectModel.h"
#include "Models/Mission/SecretEndModel.h"
#include "Models/Mission/StoryMissionType.h"

/// What the story's gates and endings ask for and give.
class MissionModelManager final : public Ref {
public:
    // Each gives a new record. An unknown id is logged, and gives one that reads 0 throughout.
    AvatarCheckModel* getAvatarCheckModelByID(int missionId) const;
    ParameterCheckModel* getParameterCheckModelByID(int missionId) const;
    RouteSelectModel* getRouteSelectModelByID(int missionId) const;
    LetterAnnouncementModel* getLetterAnnouncementModel(int missionId) const;
    NormalEndModel* getNormalEndModelByID(int missionId) const;
    SecretEndModel* getSecretEndModelByID(int missionId) const;

    /// "completeMission" with `data`, followed by the refreshes that every completion needs.
    static VariantList makeMissionCompleteApiArgument(VariantMap data);
    /// What the player still lacks for the pending parameter check or letter; 0 or less when nothing.
    int getRequiredValue(StoryMissionType type) const;
};
