// Whether one picture on the screen hides another, by the pictures' own pixels.
#pragma once

#include "play/support/player.h"

namespace roamly::play {

/// The points, one unit apart, of the rows from `top` to `bottom` that the screen shows, where the
/// picture `behind` shows and the picture `front` does not hide it. What `behind` is fainter than
/// `faintest` at, such as the far edge of a shadow, is not counted.
std::vector<Point> pointsShowingBeside(Player& player, std::string_view front,
                                       std::string_view behind, double top, double bottom,
                                       double faintest = 0.25);

} // namespace roamly::play
