// News from the maker: the order in which ads take turns, and what is new in a version.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::ads {

/// Fetches the store's ad order and merges it into the ad record. Without a network the order of
/// an earlier run serves, and without that one network is switched on.
void downloadAdOrder(Game& game);

/// Adds the page that presents a version, which a tap dismisses and removes. The group is empty
/// when the version has no page.
Group& newVersionAlert(Group& parent, Game& game, int version);

} // namespace roamly::ads
