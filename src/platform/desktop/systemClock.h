// The machine's own date and time.
#pragma once

#include "platform/clock.h"

namespace roamly::platform::desktop {

/// The moment in the process's time zone.
LocalTime toLocalTime(EpochSeconds moment);

class SystemClock final : public Clock {
public:
    EpochSeconds now() const override;
    LocalTime localTime() const override { return toLocalTime(now()); }
};

} // namespace roamly::platform::desktop
