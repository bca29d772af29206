// The icons of the maker's other games.
#pragma once

#include "bake/kit/canvas.h"

#include <string_view>

namespace roamly::bake {

/// Fills a square with the icon of "qngl", "snk", "brm" or "brmx", its name lettered below.
void drawAppTile(Canvas& canvas, std::string_view key, const Rect& area);

} // namespace roamly::bake
