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

/// Changes the held record and saves it, the backup and the hint balance.
void applyRestore(GameData& gameData, const RestorePoint& point, const RestoreContext& context);

} // namespace roamly::state
