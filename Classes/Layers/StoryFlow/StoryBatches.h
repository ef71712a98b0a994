#pragma once

// The batches that the main story's controller sends, spelt once each: what is asked for, and what is read back.

#include "Models/Mission/StoryMissionType.h"
#include "Models/Story/StoryType.h"
#include "UtilClasses/Prelude.h"

namespace story_batches {

/// What comes next in the story of that kind: the tutorial's while the tutorial lasts.
VariantList nextTicket(StoryType type);
/// Records the ticket as read, with what it may have changed: the badges, the status, the tutorial's progress or the
/// newcomer missions, My Page and the gachas.
VariantList completeTicket(int ticketId);
/// What a mission that is completed without a screen of its own changes, to read back with its completion.
VariantList refreshesAfter(StoryMissionType mission);
/// Asks whether the mission may be completed now.
VariantList askMission(int missionId);

}  // namespace story_batches
