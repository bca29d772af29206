// What "Review the App" does, wherever it is offered.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

inline constexpr int hintsForReview = 5;

/// Opens the game's page in the store, or says that it cannot. The first time that it can, the
/// player is marked as having been there, in both saved records, and is thanked with hints.
void reviewTheApp(Game& game, GameData& gameData);

} // namespace roamly::rewards
