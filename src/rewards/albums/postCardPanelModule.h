#pragma once

#include "rewards/albums/album.h"

namespace roamly::rewards {

/// A slot for every city of the journey, with the postcards of those that have been visited.
class PostCardPanel : public Album {
public:
    PostCardPanel(Group& parent, Game& game);

private:
    void addSlots(int citiesVisited);
    void addPostcards(int firstRoute, int lastRoute);
};

} // namespace roamly::rewards
