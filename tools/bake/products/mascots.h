// The faces of the maker's other products. Each fills about 200 x 200 units around the origin.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake::products {

void drawLion(Canvas& canvas);
void drawMoon(Canvas& canvas);
void drawOctopus(Canvas& canvas);
void drawHedgehog(Canvas& canvas);
void drawCrownedHedgehog(Canvas& canvas);
void drawMug(Canvas& canvas);

/// A bramble berry with its leaves.
void drawBerry(Canvas& canvas, Point centre, double radius, Color color);

} // namespace roamly::bake::products
