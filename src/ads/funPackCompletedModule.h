#pragma once

#include "ui/game.h"

namespace roamly::ads::funPackCompleted {

/// The sponsor's ad is over: opens the Fun Pack whose number was chosen before the ad.
inline void rewardAdCompleted(Game& game)
{
    game.openPuzzle({PuzzleKind::sponsored, game.variables.puzzleFileNumberGlobal});
}

} // namespace roamly::ads::funPackCompleted
