/*
 * Checks the rules of the daily reward one by one: the grade of a solve, the choice of coin, the
 * free hint and the streak. Most are tables of cases on either side of a limit, and the hint and
 * streak cases each start from fresh state.
 */
#include "rewards/completion/daily/dailyReward.h"

#include <gmock/gmock.h>

namespace roamly::rewards {
namespace {

TEST(DailyReward, GradesTheSolveAndTheTarget)
{
    const struct {
        int solveTime;
        double target;
        int rating, band;
    } cases[] = {
        {242, 180, 1, 2}, {241, 180, 2, 2}, {181, 180, 2, 2}, {180, 180, 3, 2},
        {91, 180, 3, 2},  {90, 180, 4, 2},  {85, 169, 3, 1},  {85, 170, 4, 2},
        {0, 269, 4, 2},   {0, 270, 4, 3},   {0, 359, 4, 3},   {3600, 360, 1, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(speedRating(c.solveTime, c.target), c.rating) << c.solveTime << '/' << c.target;
        EXPECT_EQ(targetTimeBand(c.target), c.band) << c.target;
    }
}

TEST(DailyReward, TheCalendarChoosesTheCoinOnceSixKindsAreHeld)
{
    const state::CoinData coinData{{{"New Zealand", ""}, {"Peru", ""}, {"Fiji", ""}}, {3, 1, 2}};
    state::CoinCollection collection;
    // Until six kinds are held the day, here 100, plays no part. Each coin must be added before
    // the next country is offered.
    for (const char* country : {"England", "China", "Canada", "Australia", "India", "America"}) {
        ASSERT_EQ(coinCountry(collection, coinData, 100), country);
        collection.add(country, 1);
    }
    EXPECT_EQ(coinCountry(collection, coinData, 1), "New Zealand");
    EXPECT_EQ(coinCountry(collection, coinData, 3), "Fiji");
}

TEST(DailyReward, CoinsEarnOneHintAtMost)
{
    const struct {
        int total, coins;
        bool earnsHint;
        int nextFreeHint;
    } cases[] = {{40, 2, false, 43}, {40, 3, true, 86}, {40, 5, true, 86}, {300, 4, true, 347}};
    // A new collection has its first hint at 43 coins, and reaching it is enough. The mark then
    // moves to 86, or, where the total has already passed that, to 43 above the total: 304 gives
    // 347.
    for (const auto& c : cases) {
        state::CoinCollection collection{.total = c.total};
        EXPECT_EQ(addCoins(collection, "Peru", c.coins), c.earnsHint) << c.total + c.coins;
        EXPECT_EQ(collection.nextFreeHint, c.nextFreeHint) << c.total + c.coins;
    }
}

TEST(DailyReward, AStreakGoesOnOnlyFromYesterday)
{
    const struct {
        state::DayOfYear last, today;
        // On day 1 both 365 and 366 count as yesterday, since the length of the old year is not
        // known. A second solve on the same day does not continue the streak but starts a new one.
        bool goesOn;
    } cases[] = {
        {99, 100, true},   {365, 1, true},   {366, 1, true},  {364, 1, false},
        {100, 100, false}, {98, 100, false}, {366, 2, false}, {state::noStreak, 100, false},
    };
    for (const auto& c : cases) {
        state::GameData gameData;
        gameData.lastStreakDay = c.last;
        gameData.streakTimeArray = {70};
        addStreakDay(gameData, 80, c.today);
        const auto times = c.goesOn ? std::vector{70, 80} : std::vector{80};
        EXPECT_EQ(gameData.streakTimeArray, times) << c.last << " to " << c.today;
        EXPECT_EQ(gameData.lastStreakDay, c.today);
    }
}

TEST(DailyReward, TheStreakOnShowIsTheOneThatTodayCanContinue)
{
    const struct {
        state::DayOfYear last, today;
        int days;
    } cases[] = {
        {100, 100, 2}, {99, 100, 2}, {365, 1, 2}, {98, 100, 0}, {state::noStreak, 100, 0},
    };
    for (const auto& c : cases) {
        state::GameData gameData;
        gameData.lastStreakDay = c.last;
        gameData.streakTimeArray = {70, 80};
        // A streak last extended yesterday still shows, because today can continue it. After a
        // longer gap the answer is 0, even though the old times are still stored.
        EXPECT_EQ(daysOfRunningStreak(gameData, c.today), c.days) << c.last << " to " << c.today;
    }
}

} // namespace
} // namespace roamly::rewards
