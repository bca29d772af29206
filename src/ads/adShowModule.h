// The waterfall: the first provider with an ad ready plays it, and goes to the back of the line.
#pragma once

#include "ads/adKind.h"

namespace roamly::ads {

/// Plays an interstitial or a reward video. After an interstitial, or in place of one, the player
/// moves on to `nextAction`.
void showAd(Game& game, AdKind kind, NextAction nextAction = NextAction::none);

} // namespace roamly::ads
