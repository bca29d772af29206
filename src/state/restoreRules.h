// Sets a player's progress from a restore document.
#pragma once

#include "platform/clock.h"
#include "platform/random.h"
#include "state/restoreCode.h"

namespace roamly::state {

struct CoinData;
class HintInventory;
class Journey;
class Records;

struct RestoreContext {
    Records& records;
    HintInventory& hints;
    const Journey& journey;
    const CoinData& coinData;
    platform::Random& random;
    platform::LocalTime today;
    Store store = Store::none;
};

/// How many routes a player who solved so many regular puzzles has flown to their end.
int routesCompleted(const Journey& journey, int puzzlesSolved);
/// The fewest miles that so many arrivals paid, whatever else was earned.
int estimatedMiles(const Journey& journey, int cities);

/// Changes the held record and saves it, the backup and the hint balance.
void applyRestore(GameData& gameData, const RestorePoint& point, const RestoreContext& context);

} // namespace roamly::state
