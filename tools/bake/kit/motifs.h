// The small things that turn up all over the artwork.
#pragma once

#include "bake/kit/canvas.h"
#include "bake/kit/palette.h"

namespace roamly::bake {

/// An airliner from above; a heading of 0 flies to the right.
Shape planeShape(Point centre, double length, double heading = 0);
/// A cloud with a flat base, centred on that base. Each `variant` is a different cloud.
Shape cloudShape(Point base, double width, int variant = 0);
/// A four-pointed glint.
Shape sparkleShape(Point centre, double radius);
/// Wedges spreading from a point, with gaps as wide as they are.
Shape sunburstShape(Point centre, double radius, int rays = 16);

/// The airline's own plane from the side, flying to the right.
void drawAirliner(Canvas& canvas, Point centre, double length, Color livery = palette::red);
void drawCloud(Canvas& canvas, Point base, double width, int variant = 0,
               Color color = palette::white);
/// A plump, faceted star.
void drawStar(Canvas& canvas, Point centre, double radius, Color color = palette::gold);
/// Rays that fade towards their ends.
void drawSunburst(Canvas& canvas, Point centre, double radius, Color color, int rays = 16);
/// A pilot's wings, to stand behind a badge.
void drawWings(Canvas& canvas, Point centre, double span, Color color = palette::gold);
/// A coin of no country, with a plane on it.
void drawGoldCoin(Canvas& canvas, Point centre, double radius);
/// The target that marks a city, filling the picture.
void drawBullsEye(Canvas& canvas);
/// The flecks of printed paper, over whatever has been drawn.
void drawGrain(Canvas& canvas, double strength = 1);

} // namespace roamly::bake
