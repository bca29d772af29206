/*
 * Applies a restore point to the game record and estimates what a short form leaves out. Cities
 * follow from the puzzles solved, miles from the cities, and coins from the likely number of
 * Dailies, while a full code brings its own miles, coins and hints. `applyRestore` runs these
 * steps in that order, then saves the record and carries the same values into the backup. The
 * route and mile estimates also serve `Records` when it mends a damaged record.
 */
#include "state/restoreRules.h"

#include "state/coinData.h"
#include "state/hintInventory.h"
#include "state/journey.h"
#include "state/progressRules.h"
#include "state/records.h"

#include <algorithm>
#include <cmath>

namespace roamly::state {
namespace {

constexpr int arrivalMiles = 2500;

/// One Daily for every twenty puzzles, unless fewer days have passed since the first Daily.
int estimatedDailies(int puzzlesSolved, const platform::LocalTime& today)
{
    constexpr int firstDailyYear = 19;
    constexpr DayOfYear firstDailyDay = 85;
    constexpr double shareOfDaysPlayed = 0.92;

    const int byPuzzles = puzzlesSolved / 20;
    // Counts 365 days a year. On day 95 of year 19 this is 10 days, so 400 puzzles give 9 Dailies
    // (10 × 0.92, rounded down) instead of 20, while 100 puzzles give 5. A date before the first
    // Daily gives a negative number, and `awardCoins` then awards nothing.
    const int days = (today.year % 100 - firstDailyYear) * 365 + today.dayOfYear - firstDailyDay;
    return days < byPuzzles ? static_cast<int>(std::floor(days * shareOfDaysPlayed)) : byPuzzles;
}

CoinCollection awardCoins(int awards, int cap, const CoinData& coinData, platform::Random& random)
{
    // Summed by place in the daily order first, so that millions of awards take no time.
    const int roundLength = static_cast<int>(coinData.order.size());
    std::vector<int> amounts(roundLength);
    for (int award = 0, total = 0; award < awards && total < cap; ++award) {
        // The last award is cut to land exactly on the cap: with a cap of 10, draws of 4, 5 and 3
        // become 4, 5 and 1.
        const int amount = std::min(random.between(2, 6), cap - total);
        amounts[award % roundLength] += amount;
        total += amount;
    }

    CoinCollection collection;
    // Places are filled in order, so the first empty one ends the list. Turns count from 1,
    // `amounts` from 0.
    for (int turn = 1; turn <= roundLength && amounts[turn - 1] > 0; ++turn)
        collection.add(coinData.countryOfTurn(turn).name, amounts[turn - 1]);
    collection.nextFreeHint = collection.total + coinsForFreeHint;
    return collection;
}

CoinCollection restoredCoins(const RestorePoint& point, const RestoreContext& context)
{
    const int cap = point.holdings ? point.holdings->coins : maxRestoredCoins;
    // Each award gives at least one coin until the cap is met, so as many awards as coins are
    // enough to reach the exact total.
    const int awards = point.holdings ? cap : estimatedDailies(point.puzzlesSolved, context.today);
    return awardCoins(awards, cap, context.coinData, context.random);
}

/// A new installation comes with its starting hints, so only a larger balance is worth restoring.
void restoreHints(HintInventory& inventory, int hints)
{
    if (hints <= startingHints || hints <= inventory.get())
        return;
    // Adds the difference alone: a balance of 8 restored to 20 gains 12. A balance is never
    // lowered.
    inventory.add(hints - inventory.get());
    inventory.save();
}

} // namespace

int routesCompleted(const Journey& journey, int puzzlesSolved)
{
    int routes = 0;
    // Route numbers start at 1, and the count is checked before the lookup. If routes end at
    // puzzles 10, 25 and 45, both 25 and 30 solved give 2.
    while (routes < journey.routeCount() && journey.lastPuzzleOfRoute(routes + 1) <= puzzlesSolved)
        ++routes;
    return routes;
}

/// Each arrival is paid with the distance of the route that follows it.
int estimatedMiles(const Journey& journey, int cities)
{
    int miles = 0;
    // Two cities pay for routes 2 and 3: with distances of 300 and 450 that is 2 × 2500 + 750 =
    // 5750 miles.
    for (int route = 1; route <= cities; ++route)
        miles += arrivalMiles + journey.route(route + 1).travelDistance;
    return miles;
}

void applyRestore(GameData& gameData, const RestorePoint& point, const RestoreContext& context)
{
    GameSettings& settings = gameData.settings;
    gameData.resumePuzzle.puzzleFileNumber = point.puzzlesSolved + 1;
    gameData.highestPuzzleSolved = point.puzzlesSolved;
    gameData.coinCollection = restoredCoins(point, context);
    // Must be set before the miles, which are estimated from it when the point has no holdings.
    // The bonus puzzles in turn need the final miles.
    settings.citiesVisited = routesCompleted(context.journey, point.puzzlesSolved);
    settings.milesEarned = point.holdings ? point.holdings->miles
                                          : estimatedMiles(context.journey, settings.citiesVisited);
    unlockBonusPuzzles(gameData, context.journey, settings.milesEarned);
    if (point.holdings)
        restoreHints(context.hints, point.holdings->hints);
    if (context.store == Store::apple)
        settings.rateAppButtonPressed = true;

    // The record is saved before the backup, because `updateBackup` derives an unreadable backup
    // from the saved record.
    context.records.save(gameData);
    // Otherwise a later rebuild would undo the restore.
    context.records.updateBackup([&](BackupData& backup) {
        backup.puzzleFileNumber = gameData.resumePuzzle.puzzleFileNumber;
        backup.milesEarned = settings.milesEarned;
        backup.citiesVisited = settings.citiesVisited;
        backup.coinCollection = gameData.coinCollection;
        if (context.store == Store::apple)
            backup.rateAppButtonPressed = true;
    });
}

} // namespace roamly::state
