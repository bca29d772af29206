/*
 * Draws the daily miles many times, counts how often each digit lands in each of the four places,
 * and compares the counts with the weights.
 */
#include "rewards/dailyMiles/dailyMiles.h"

#include <gtest/gtest.h>

namespace roamly::rewards {
namespace {

TEST(DailyMiles, EachDigitComesUpAsOftenAsItsWeightSays)
{
    constexpr int draws = 200'000;
    // The total is the sum of its row, 166 for the first, and has to be changed along with the
    // weights.
    constexpr struct {
        double total;
        std::array<int, 10> weights;
    } places[] = {
        {166, {53, 83, 16, 4, 3, 2, 1, 2, 1, 1}},
        {18, {0, 2, 3, 4, 3, 2, 1, 1, 1, 1}},
        {8, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {9, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };

    // A fixed seed gives the same draws on each run.
    platform::Random random(7);
    std::array<std::array<int, 10>, 4> seen{};
    for (int i = 0; i < draws; ++i) {
        const DailyMiles miles = drawDailyMiles(random);
        for (std::size_t place = 0; place < seen.size(); ++place)
            ++seen[place].at(miles.digits[place]);
    }

    for (std::size_t place = 0; place < seen.size(); ++place) {
        for (std::size_t digit = 0; digit < 10; ++digit) {
            const double expected = draws * places[place].weights[digit] / places[place].total;
            // The margin is a tenth of the expected count: weight 53 of 166 expects about 63,855,
            // give or take 6,386. For weight 0 both are zero, so that digit must not come up at
            // all.
            EXPECT_NEAR(seen[place][digit], expected, expected / 10) << place << ' ' << digit;
        }
    }
}

} // namespace
} // namespace roamly::rewards
