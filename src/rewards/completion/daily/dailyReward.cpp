/*
 * Works out what a solved Daily earns and enters it in the player's data. grantDailyReward runs
 * the steps in order: speed and target length set the number of coins, the collection as it stands
 * picks the country, and only then are coins, miles, ticket and streak day dealt with. Each call
 * adds coins and a streak time again, so it belongs once to each solve.
 */
#include "rewards/completion/daily/dailyReward.h"

#include "rewards/tickets/ticketDeals.h"

#include <algorithm>

namespace roamly::rewards {
namespace {

constexpr int secondsOfGrace = 61;
constexpr double bandStarts[] = {170, 270, 360};
constexpr const char* firstCoins[] = {"England",   "China", "Canada",
                                      "Australia", "India", "America"};

bool isDayAfter(state::DayOfYear day, state::DayOfYear before)
{
    // Day 1 follows 365 or 366, since the year that ended may have been a leap year.
    return day == before + 1 || (day == 1 && (before == 365 || before == 366));
}

} // namespace

// For a target of 200, up to 100 seconds rates 4, up to 200 rates 3, up to 261 rates 2, and
// anything slower 1.
int speedRating(int solveTime, double targetTime)
{
    if (solveTime > targetTime + secondsOfGrace)
        return 1;
    if (solveTime > targetTime)
        return 2;
    return solveTime > targetTime / 2 ? 3 : 4;
}

// Counts the band starts reached: 300 has passed 170 and 270, so it is in band 3, and 170 itself
// is already in band 2.
int targetTimeBand(double targetTime)
{
    return 1 + static_cast<int>(std::ranges::count_if(
                   bandStarts, [=](double start) { return targetTime >= start; }));
}

std::string coinCountry(const state::CoinCollection& collection, const state::CoinData& coinData,
                        state::DayOfYear today)
{
    // The number of kinds held picks the coin, so two kinds lead to index 2, Canada. From six
    // kinds on the calendar decides, which also keeps the index inside the array.
    const std::size_t kindsHeld = collection.coins.size();
    if (kindsHeld < std::size(firstCoins))
        return firstCoins[kindsHeld];
    return coinData.countryOfTurn(today).name;
}

bool addCoins(state::CoinCollection& collection, std::string_view country, int coins)
{
    collection.add(country, coins);
    if (collection.total < collection.nextFreeHint)
        return false;
    collection.nextFreeHint += state::coinsForFreeHint;
    // One step may not catch up with a large total. If the step were 50, a total of 180 against a
    // mark of 100 would move the mark to 150, then here to 230; otherwise the next coins would
    // earn a hint at once.
    if (collection.nextFreeHint < collection.total)
        collection.nextFreeHint = collection.total + state::coinsForFreeHint;
    return true;
}

StreakDay addStreakDay(state::GameData& gameData, int solveTime, state::DayOfYear today)
{
    std::vector<int>& times = gameData.streakTimeArray;
    StreakDay day{.wasAlive = isDayAfter(today, gameData.lastStreakDay)};
    if (!day.wasAlive)
        times.clear();
    // Copied before today's time goes in, so its size is today's position, counted from 0.
    day.earlierTimes = times;

    times.push_back(solveTime);
    day.completesStreak = std::ssize(times) >= state::streakLength;
    gameData.lastStreakDay = day.completesStreak ? state::noStreak : today;
    if (day.completesStreak)
        times.clear();
    return day;
}

int daysOfRunningStreak(const state::GameData& gameData, state::DayOfYear today)
{
    const state::DayOfYear last = gameData.lastStreakDay;
    // Both today and yesterday count as alive, so the number holds before and after today's solve.
    // After a gap it is 0, although the old times stay stored until addStreakDay clears them.
    const bool isAlive = last == today || isDayAfter(today, last);
    return isAlive ? static_cast<int>(gameData.streakTimeArray.size()) : 0;
}

DailyReward grantDailyReward(state::GameData& gameData, const DailySolve& solve,
                             const state::CoinData& coinData, const state::Journey& journey,
                             platform::Random& random)
{
    state::CoinCollection& collection = gameData.coinCollection;
    DailyReward reward;
    reward.speedRating = speedRating(solve.solveTime, solve.targetTime);
    // A rating of 3 in band 2 earns 6 coins; the range is 1 to 16.
    reward.coinsEarned = reward.speedRating * targetTimeBand(solve.targetTime);
    reward.coinCountry = coinCountry(collection, coinData, solve.today);
    // addCoins puts the country into the collection, so the choice of coin and this check both
    // have to come before it.
    reward.hadCoinBefore = collection.quantityOf(reward.coinCountry) > 0;
    reward.earnedHint = addCoins(collection, reward.coinCountry, reward.coinsEarned);
    reward.standing = grantMiles(gameData.settings, journey, milesOfTheDay);
    reward.ticket = drawTicketKind(gameData.settings, random);
    reward.streak = addStreakDay(gameData, solve.solveTime, solve.today);
    return reward;
}

void copyDailyReward(const state::GameData& gameData, state::BackupData& backup)
{
    backup.lastStreakDay = gameData.lastStreakDay;
    backup.streakTimeArray = gameData.streakTimeArray;
    backup.lastDailyPlayed = gameData.settings.lastDailyPlayed;
    backup.coinCollection = gameData.coinCollection;
    copyMiles(gameData.settings, backup);
}

} // namespace roamly::rewards
