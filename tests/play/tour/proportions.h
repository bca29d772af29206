// Whether the pictures on a screen are drawn in the proportions at which they were baked.
#pragma once

#include "play/support/player.h"

namespace roamly::play {

/// Each picture on the screen that is drawn more than a few percent wider or narrower than it was
/// baked, as "file drawn WxH, baked WxH".
std::vector<std::string> stretchedPictures(Player& player);

} // namespace roamly::play
