#pragma once

#include <chrono>
#include <cstdint>

namespace roamly::platform {

/// A moment as the device's calendar and clock show it.
struct LocalTime {
    int year = 1970;
    int month = 1;     ///< 1 to 12
    int day = 1;       ///< 1 to 31
    int weekday = 4;   ///< 0 (Sunday) to 6
    int dayOfYear = 1; ///< 1 to 366
    int hour = 0;
    int minute = 0;
    int second = 0;
};

using EpochSeconds = std::int64_t;

/// The date and the time of day. Animation runs on the engine's own time instead.
class Clock {
public:
    virtual ~Clock() = default;

    virtual EpochSeconds now() const = 0;
    virtual LocalTime localTime() const = 0;
};

} // namespace roamly::platform
