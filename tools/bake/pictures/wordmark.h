// The game's name, lettered the same wherever it appears.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake {

/// About 420 by 180 at full scale.
void drawWordmark(Canvas& canvas, Point centre, double scale = 1);

} // namespace roamly::bake
