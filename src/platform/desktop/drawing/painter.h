// The few operations in which a graphics card and the processor differ. Images, text and shapes
// all become rasters first, so the game looks the same on both.
#pragma once

#include "platform/desktop/drawing/raster.h"

#include <span>

namespace roamly::platform::desktop {

/// An area of a raster, placed on the sheet and sampled bilinearly.
struct Quad {
    /// In the raster's pixels. Half a pixel beyond its bounds gives a smooth edge, and is the
    /// limit.
    Rect area;
    Transform toSheet;
    Pixel tint = opaqueWhite;
};

class Painter {
public:
    virtual ~Painter() = default;

    /// Starts on a sheet of the given size and colour, with no clip.
    virtual void begin(PixelSize size, Pixel background) = 0;
    /// Boxes are in whole pixels and lie on the sheet.
    virtual void setClip(const Rect& box) = 0;
    virtual void fill(const Rect& box, Pixel color) = 0;
    virtual void paint(Raster& raster, std::span<const Quad> quads) = 0;
};

} // namespace roamly::platform::desktop
