#pragma once

#include "rewards/tickets/rewardTicket.h"

#include <array>

namespace roamly::rewards {

/// Four postcards. The two that are picked uncover the drawn prize and another, and the player
/// keeps one of them.
class PostcardPickTicket : public RewardTicket {
public:
    PostcardPickTicket(Group& parent, Game& game, GameData& gameData);

private:
    enum class Phase { picking, showing, choosing, over };

    void addPostcard(int route, Point place);
    void pick(engine::Pressable& postcard);
    void showOff(engine::Pressable& postcard);
    void addPrizeTile(RewardPrize offer, Point place);
    void offerChoice();
    void keep(RewardPrize kept);

    Image& pickPrompt_;
    Image& keepPrompt_;
    Group& tiles_;
    Group& postcards_;
    /// In the order in which the picks uncover them.
    std::array<RewardPrize, 2> offers_;
    std::size_t picks_ = 0;
    Phase phase_ = Phase::picking;
};

} // namespace roamly::rewards
