// Days and durations as the game stores and shows them.
#pragma once

#include "platform/clock.h"

#include <string>
#include <string_view>

namespace roamly::state {

/// A local date as the whole number YYMMDD.
using DayNumber = int;
/// 1 to 366.
using DayOfYear = int;

DayNumber dayNumber(const platform::LocalTime& time);

std::string_view weekdayName(const platform::LocalTime& time);
std::string_view monthName(const platform::LocalTime& time);
/// "Monday, March 04".
std::string longDate(const platform::LocalTime& time);

/// "3:05": minutes as a plain number, seconds with two digits.
std::string clockText(int seconds);

} // namespace roamly::state
