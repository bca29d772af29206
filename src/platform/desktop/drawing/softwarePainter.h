#pragma once

#include "platform/desktop/drawing/painter.h"

namespace roamly::platform::desktop {

/// Paints into a bitmap with the processor. SDL's own software renderer will not do: it neither
/// filters nor places a turned quad between pixels, and it cannot blend premultiplied colours.
class SoftwarePainter final : public Painter {
public:
    void begin(PixelSize size, Pixel background) override;
    void setClip(const Rect& box) override { clip_ = box; }
    void fill(const Rect& box, Pixel color) override;
    void paint(Raster& raster, std::span<const Quad> quads) override;

    const Bitmap& sheet() const { return sheet_; }

private:
    void paintAligned(const Raster& raster, const Quad& quad);
    void paintFiltered(const Raster& raster, const Quad& quad);

    Bitmap sheet_;
    Rect clip_;
};

} // namespace roamly::platform::desktop
