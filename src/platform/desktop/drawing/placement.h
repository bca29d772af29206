// Where a raster goes on the sheet, and at what resolution it is best made.
#pragma once

#include "platform/canvas.h"
#include "platform/desktop/drawing/painter.h"

namespace roamly::platform::desktop {

/// No raster that is made for drawing has a longer side, in pixels.
inline constexpr double maxRasterSide = 4096;

Rect boundsOf(PixelSize size);
Rect grown(const Rect& box, double by);
/// With each edge on the nearest pixel boundary.
Rect snapped(const Rect& box);
/// The same, but a thin bar is equally thick wherever it lies, and never vanishes.
Rect snappedBar(const Rect& box);

/// Whether a side of so many pixels is worth drawing, and safe to calculate with.
bool isDrawable(double side);
/// Whether both axes are stretched alike.
bool isUniform(const Transform& transform);
/// Whether the transform neither turns nor shears. It may mirror.
bool isUpright(const Transform& transform);
/// Whether each of the raster's pixels falls on exactly one of the sheet's.
bool isAligned(const Quad& quad);
/// The lengths of the box's own sides once it is transformed.
Size sizeOnSheet(const Rect& box, const Transform& toSheet);
/// Rounded up, so that boxes laid side by side leave no gap.
PixelSize wholePixels(Size size);
/// The power of two at which to keep a raster for a scale that is changing. Bilinear sampling
/// covers the rest without shimmer.
double scaleStepFor(double scale);

/// Stretches the whole bitmap over the box, between pixels if need be.
Quad stretchedQuad(const Bitmap& bitmap, const Rect& box, const Transform& toSheet, Pixel tint);
/// For a bitmap made at the box's size on the sheet: pixel on pixel, unless the box is turned.
Quad snappedQuad(const Bitmap& bitmap, const Rect& box, const Transform& toSheet, Pixel tint);
Quad particleQuad(const Bitmap& bitmap, const ParticleQuad& particle, const Transform& toSheet,
                  Pixel tint);

} // namespace roamly::platform::desktop
