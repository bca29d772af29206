// The chance behind the tickets: which one comes next, and what each lays out around a prize that
// has already been drawn.
#pragma once

#include "rewards/tickets/rewardPrize.h"

#include <array>

namespace roamly::rewards {

/// Takes a kind out of the bag, which is refilled when empty, so all three come before any repeats.
state::TicketKind drawTicketKind(state::GameSettings& settings, platform::Random& random);

/// Nine cells: the prize four times, and five decoys of which none comes more than twice.
std::vector<RewardPrize> dealScratchField(RewardPrize prize, bool mayShowAdBreak,
                                          platform::Random& random);

/// Four different routes among those flown, or among the first four.
std::array<int, 4> drawPostcardRoutes(int citiesVisited, platform::Random& random);
/// What the postcard ticket offers in exchange for its prize.
RewardPrize drawAlternative(RewardPrize prize, platform::Random& random);

/// The prize and two different decoys, in any order.
std::array<RewardPrize, 3> dealCitySymbols(RewardPrize prize, bool isAdBreak,
                                           platform::Random& random);

} // namespace roamly::rewards
