// Draws SVG files: our own from content/art/, and the flags.
#pragma once

#include "bake/kit/canvas.h"

#include <string>

namespace roamly::bake {

/// As large as fits `area`, in proportion. The path of one of ours comes from Jobs::content().
void drawSvg(Canvas& canvas, const std::string& path, const Rect& area);

} // namespace roamly::bake
