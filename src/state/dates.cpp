/*
 * Builds day numbers and English date texts from a local time, and clock texts from seconds.
 */
#include "state/dates.h"

#include <array>
#include <fmt/core.h>

namespace roamly::state {

DayNumber dayNumber(const platform::LocalTime& time)
{
    // 4 March 2024 gives 240000 + 300 + 4 = 240304; within a century, later dates are larger.
    return time.year % 100 * 10'000 + time.month * 100 + time.day;
}

std::string_view weekdayName(const platform::LocalTime& time)
{
    constexpr std::array names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};
    // Sunday is 0; at() throws for a weekday outside 0 to 6.
    return names.at(time.weekday);
}

std::string_view monthName(const platform::LocalTime& time)
{
    constexpr std::array names{"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
    // Months count from 1, so January becomes index 0.
    return names.at(time.month - 1);
}

std::string longDate(const platform::LocalTime& time)
{
    return fmt::format("{}, {} {:02}", weekdayName(time), monthName(time), time.day);
}

std::string clockText(int seconds)
{
    // Minutes are not split into hours: 3725 seconds read 62:05.
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

} // namespace roamly::state
