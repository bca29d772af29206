#pragma once

#include "rewards/tickets/rewardTicket.h"
#include "rewards/tickets/ticketCities.h"

namespace roamly::rewards {

/// Three prizes turn into bull's-eyes, are shuffled and land on three cities. Whichever city is
/// picked holds the prize that was drawn.
class CityPickTicket : public RewardTicket {
public:
    CityPickTicket(Group& parent, Game& game, GameData& gameData);

private:
    void runShow();
    void flashSymbol(std::size_t column);
    void shuffleBullsEye(std::size_t column);
    void openPick();

    std::array<RewardPrize, 3> symbols_;
    std::array<TicketCity, 3> cities_;
};

} // namespace roamly::rewards
