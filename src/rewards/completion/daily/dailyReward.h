// What a solved Daily Puzzle earns: coins, miles, a day of the streak and perhaps a hint.
#pragma once

#include "platform/random.h"
#include "rewards/miles.h"
#include "state/coinData.h"

namespace roamly::rewards {

/// From 1, more than a minute over the target, to 4, within half of it. Times are seconds.
int speedRating(int solveTime, double targetTime);
/// From 1 for a short puzzle to 4 for a long one.
int targetTimeBand(double targetTime);

/// A new player's first six coins are fixed; from then on the coin follows the calendar.
std::string coinCountry(const state::CoinCollection& collection, const state::CoinData& coinData,
                        state::DayOfYear today);
/// Returns whether the coins have earned a free hint; never more than one.
bool addCoins(state::CoinCollection& collection, std::string_view country, int coins);

struct StreakDay {
    bool wasAlive = false;
    /// The solve times of the days before this one.
    std::vector<int> earlierTimes;
    bool completesStreak = false;
};

/// Continues yesterday's streak or starts a new one. The seventh day ends it.
StreakDay addStreakDay(state::GameData& gameData, int solveTime, state::DayOfYear today);
/// The days of the streak that today's Daily can still continue, or has just continued.
int daysOfRunningStreak(const state::GameData& gameData, state::DayOfYear today);

struct DailySolve {
    int solveTime = 0;
    double targetTime = 0;
    state::DayOfYear today = 1;
};

struct DailyReward {
    int speedRating = 1;
    std::string coinCountry;
    bool hadCoinBefore = false;
    int coinsEarned = 0;
    /// Still to be added to the inventory.
    bool earnedHint = false;
    TierStanding standing;
    /// Leaves the bag every day, but opens only for a completed streak.
    state::TicketKind ticket = state::TicketKind::scratch;
    StreakDay streak;
};

/// The caller adds the hint and saves the record.
DailyReward grantDailyReward(state::GameData& gameData, const DailySolve& solve,
                             const state::CoinData& coinData, const state::Journey& journey,
                             platform::Random& random);

void copyDailyReward(const state::GameData& gameData, state::BackupData& backup);

} // namespace roamly::rewards
