// What a record must say after some of the journey, worked out from the routes alone.
#pragma once

#include "state/gameData.h"
#include "state/journey.h"

namespace roamly::trials {

int citiesAfter(const state::Journey& journey, int puzzle);

/// Requires that a record has come from an earlier one by flying on: every puzzle counted once,
/// with its city. Returns the miles that the legs do not account for.
int requireFlownOn(const state::Journey& journey, const state::GameData& before,
                   const state::GameData& after);

} // namespace roamly::trials
