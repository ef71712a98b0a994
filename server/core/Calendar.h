#pragma once

#include "server/core/Json.h"

namespace server {

inline constexpr Time kSecondsPerHour = 3600;
inline constexpr Time kSecondsPerDay = 24 * kSecondsPerHour;

/// The number of the game day that `time` lies in. A day starts at 05:00 local time.
int gameDay(Time time);

}  // namespace server
