#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

/// The splash halfway along a route, which opens the next ticket from the bag. It reports nothing
/// back; whoever opened it removes it once the ticket has gone.
class MidFlightReward : public Group {
public:
    MidFlightReward(Group& parent, Game& game, GameData& gameData);

private:
    Group& addEmblem();
};

} // namespace roamly::rewards
