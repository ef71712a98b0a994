#pragma once

#include "UtilClasses/Prelude.h"

/// The requests that complete missions, spelt here once; `StoryAPIModel` reads the answer to "completeMission".
namespace requests {

/// The key of the mission in "completeMission" and in the event's "eventCompletemission".
inline constexpr char kMissionId[] = "mission_mst_id";

/// "completeMission" of `missionId`, with `extra` added to its data.
Variant completeMission(int missionId, VariantMap extra = {});

}  // namespace requests
