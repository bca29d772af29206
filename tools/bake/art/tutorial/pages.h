// The tutorial's six pages, drawn in offsets from the screen centre.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake::tutorial {

void drawWelcome(Canvas& canvas);
void drawAcrossSwipe(Canvas& canvas);
void drawDiagonalSwipe(Canvas& canvas);
void drawHints(Canvas& canvas);
void drawRewards(Canvas& canvas);
void drawFarewell(Canvas& canvas);

/// A gloved hand whose forefinger points up and ends at `tip`.
void drawHand(Canvas& canvas, Point tip, double scale, double rotation);
/// A highlight like the board's, between the centres of two cells.
void drawSelection(Canvas& canvas, Point from, Point to, double opacity = 1);

} // namespace roamly::bake::tutorial
