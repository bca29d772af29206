// The flags of the world.
#pragma once

#include "bake/kit/canvas.h"

#include <string>

namespace roamly::bake {

/// Draws the flag of a two-letter country code as cloth with soft folds. `area` is 4 by 3.
void drawFlag(Canvas& canvas, const std::string& code, const Rect& area);

} // namespace roamly::bake
