// The rules of the once-a-day miles reward.
#pragma once

#include "platform/random.h"

#include <array>

namespace roamly::rewards {

/// An amount of miles as the reels show it: from 121 to 9,999, and mostly below 2,000.
struct DailyMiles {
    /// Thousands first.
    std::array<int, 4> digits{};

    int amount() const;
};

DailyMiles drawDailyMiles(platform::Random& random);

} // namespace roamly::rewards
