#pragma once

#include "ui/vocabulary.h"

namespace roamly::ads {

/// Plays the sponsor's ad, or a house ad when no network has one. Once it has been watched, the
/// Fun Pack that `puzzleFileNumberGlobal` names opens.
void playRewardAd(Game& game);

} // namespace roamly::ads
