// The frame of the three reward tickets. The prize is drawn, granted and saved as the ticket is
// built; the game printed on it only leads to the reveal. The claim sends the ticket away.
#pragma once

#include "rewards/tickets/rewardPrize.h"
#include "ui/vocabulary.h"

namespace roamly::rewards {

/// Adds the ticket of a kind, already sliding in. It changes and saves the record it is given.
void openRewardTicket(Group& parent, Game& game, GameData& gameData, state::TicketKind kind);

class RewardTicket : public Group {
protected:
    static constexpr Size symbolSize{126, 106};

    RewardTicket(Group& parent, Game& game, GameData& gameData, state::TicketKind kind);

    RewardPrize prize() const { return prize_; }
    Image& addSymbol(Group& parent, RewardPrize prize, Point position);
    /// Takes the drawn prize back, and grants another in its place.
    void exchangePrize(RewardPrize kept);
    /// Ends the game: shows the prize, and offers the claim.
    void prizeReveal();

    Game& game_;

private:
    PrizeAccounts accounts();
    void claimPrize();
    void settleMiles();

    GameData& gameData_;
    platform::EpochSeconds adBreakAtOpening_;
    RewardPrize prize_;
};

} // namespace roamly::rewards
