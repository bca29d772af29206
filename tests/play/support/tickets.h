// Plays the reward tickets as a player would.
#pragma once

#include "play/support/player.h"

namespace roamly::play {

inline constexpr const char* claimLabel = "Claim Prize";
/// Leaves the panel of a new tier that lies over a ticket or the Daily panel.
inline constexpr const char* leaveTierPanel = "returnDailyPuzzleButton.png";

/// The puzzle whose first opening brings a route's ticket.
inline int middleLegOf(const state::Journey& journey, int route)
{
    return journey.lastPuzzleBeforeRoute(route) + (journey.route(route).puzzlesInPack + 1) / 2;
}

/// The codes of the prize symbols on the screen, covered or not, back to front.
std::vector<int> prizeSymbols(Player& player);
/// Of the prize that has been revealed; 0 before that.
int revealedPrize(Player& player);

/// Picks the first and the last postcard, and waits until the two prizes can be chosen.
void pickTwoPostcards(Player& player);
/// Waits for a ticket of any kind, and plays it until its prize can be claimed.
void playTicket(Player& player);

} // namespace roamly::play
