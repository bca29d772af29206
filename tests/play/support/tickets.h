// Plays the reward tickets as a player would.
#pragma once

#include "play/support/player.h"

namespace roamly::play {

inline constexpr const char* claimLabel = "Claim Prize";

/// The codes of the prize symbols on the screen, covered or not, back to front.
std::vector<int> prizeSymbols(Player& player);
/// Of the prize that has been revealed; 0 before that.
int revealedPrize(Player& player);

/// Picks the first and the last postcard, and waits until the two prizes can be chosen.
void pickTwoPostcards(Player& player);
/// Waits for a ticket of any kind, and plays it until its prize can be claimed.
void playTicket(Player& player);

} // namespace roamly::play
