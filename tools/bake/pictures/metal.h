// The metals of coins and badges, and pictures struck into them.
#pragma once

#include "bake/kit/canvas.h"
#include "bake/oven/contentFile.h"

namespace roamly::bake {

/// The colour of the metal that a field names.
Color metalField(const ContentLine& line, std::size_t index);

/// Polished metal across `area`, lit from the top left.
Paint sheen(const Rect& area, Color metal);
/// A shape that stands proud of the metal around it.
void drawRaised(Canvas& canvas, const Shape& shape, const Paint& paint, double height = 1);
/// A pictogram in relief: its light and shade, in the colour of the metal.
void drawRelief(Canvas& canvas, std::string_view emoji, Point centre, double size, Color metal);

/// A round outline with `lobes` bumps, each `depth` of the radius deep.
Shape scallopedShape(double radius, int lobes, double depth);
/// A regular polygon with blunt corners, one of them pointing up.
Shape facetedShape(double radius, int sides);

} // namespace roamly::bake
