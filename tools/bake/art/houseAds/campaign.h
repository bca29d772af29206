// What each product's two ads show: its world, and a taste of it.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake::houseAds {

// Each fills the whole ad, with its horizon near y = 60.
void drawSavannah(Canvas& canvas);
void drawNight(Canvas& canvas);
void drawReef(Canvas& canvas);
void drawMeadow(Canvas& canvas);
void drawGala(Canvas& canvas);
void drawCafe(Canvas& canvas);

// Each fills about 420 x 380 units around the origin.
void drawLadder(Canvas& canvas);
void drawConstellation(Canvas& canvas);
void drawTangle(Canvas& canvas);
void drawSmallWheel(Canvas& canvas);
void drawLargeWheel(Canvas& canvas);
void drawShelf(Canvas& canvas);

} // namespace roamly::bake::houseAds
