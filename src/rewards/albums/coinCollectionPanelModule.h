#pragma once

#include "rewards/albums/album.h"

namespace roamly::rewards {

/// A row for each country whose coin the player has earned with the Daily Puzzle.
class CoinCollectionPanel : public Album {
public:
    CoinCollectionPanel(Group& parent, Game& game);
};

} // namespace roamly::rewards
