/*
 * Turns a moment into a day number, using the zone offset in force at that moment.
 */
#include "server/core/Calendar.h"

#include <ctime>

namespace server {

int gameDay(Time time) {
    constexpr Time kDayStart = 5 * kSecondsPerHour;
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<int>((time + local.tm_gmtoff - kDayStart) / kSecondsPerDay);
}

}  // namespace server
