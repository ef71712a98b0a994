#pragma once

#include "Protocol.h"
#include "UtilClasses/Prelude.h"

/// The requests that complete missions, spelt here once; `StoryAPIModel` reads the answer to "completeMission".
namespace requests {

/// The key of the mission in "completeMission" and in the event's "eventCompletemission".
inline constexpr const char* kMissionId = protocol::key::kMissionMstId;

/// "completeMission" of `missionId`, with `extra` added to its data.
Variant completeMission(int missionId, VariantMap extra = {});

}  // namespace requests
