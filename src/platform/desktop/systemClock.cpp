/*
 * Reads the system's time and splits a moment into local calendar fields.
 */
#include "platform/desktop/systemClock.h"

#include <ctime>

namespace roamly::platform::desktop {

LocalTime toLocalTime(EpochSeconds moment)
{
    const std::time_t time = moment;
    std::tm fields{};
    if (!::localtime_r(&time, &fields))
        return {};
    // The C library counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is
    // January 2024.
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .weekday = fields.tm_wday,
            .dayOfYear = fields.tm_yday + 1,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec};
}

EpochSeconds SystemClock::now() const
{
    return std::time(nullptr);
}

} // namespace roamly::platform::desktop
