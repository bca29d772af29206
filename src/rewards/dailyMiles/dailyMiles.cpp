/*
 * Draws four digits separately, by weighted lot, and reads them as one number; zero weights keep
 * the hundreds, tens and ones from falling below 1, 2 and 1.
 */
#include "rewards/dailyMiles/dailyMiles.h"

#include <numeric>

namespace roamly::rewards {
namespace {

/// How often each digit from 0 to 9 comes up.
using Weights = std::array<int, 10>;

constexpr Weights thousands{53, 83, 16, 4, 3, 2, 1, 2, 1, 1};
constexpr Weights hundreds{0, 2, 3, 4, 3, 2, 1, 1, 1, 1};
constexpr Weights tens{0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Weights ones{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Walks along the weights until the lot falls within one. For the thousands, 140 less 53 and 83
// leaves 4, within the 16 of digit 2. The lot starts at 1, so a weight of 0 is passed over.
int drawDigit(platform::Random& random, const Weights& weights)
{
    int lot = random.between(1, std::accumulate(weights.begin(), weights.end(), 0));
    int digit = 0;
    while (lot > weights[digit])
        lot -= weights[digit++];
    return digit;
}

} // namespace

int DailyMiles::amount() const
{
    return std::accumulate(digits.begin(), digits.end(), 0,
                           [](int sum, int digit) { return 10 * sum + digit; });
}

DailyMiles drawDailyMiles(platform::Random& random)
{
    return {{drawDigit(random, thousands), drawDigit(random, hundreds), drawDigit(random, tens),
             drawDigit(random, ones)}};
}

} // namespace roamly::rewards
