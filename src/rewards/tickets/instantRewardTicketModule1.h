#pragma once

#include "rewards/tickets/rewardTicket.h"

namespace roamly::rewards {

/// Nine covered cells, scratched one by one until the prize has shown three times.
class ScratchTicket : public RewardTicket {
public:
    ScratchTicket(Group& parent, Game& game, GameData& gameData);

private:
    void addCell(RewardPrize symbol, Point centre);
    void scratch(Image& cover, RewardPrize symbol);

    int scratches_ = 0;
    int prizeCellsFound_ = 0;
};

} // namespace roamly::rewards
