#pragma once

#include "platform/desktop/drawing/painter.h"

#include <cstddef>
#include <vector>

namespace roamly::platform::desktop {

/// Rows of pixels to paint on, `stride` pixels apart, which the painter need not own.
struct Sheet {
    Pixel* first = nullptr;
    std::ptrdiff_t stride = 0;
    PixelSize size;

    Pixel* row(int y) const { return first + y * stride; }
};

/// Paints into a bitmap with the processor. SDL's own software renderer will not do: it neither
/// filters nor places a turned quad between pixels, and it cannot blend premultiplied colours.
class SoftwarePainter final : public Painter {
public:
    void begin(PixelSize size, Pixel background) override;
    void setClip(const Rect& box) override { clip_ = box; }
    void fill(const Rect& box, Pixel color) override;
    void paint(Raster& raster, std::span<const Quad> quads) override;

    /// Frames that begin at the size of these pixels, such as a window's own, are painted straight
    /// onto them in place of the painter's bitmap. They must last until the next `begin`.
    void lend(const Sheet& pixels) { lent_ = pixels; }
    /// Clears what the frame has not painted on, which waits until then since a backdrop
    /// usually covers it all. The frame is then ready to be shown.
    void finish() const;
    /// The first pixel of what the frame is painted on.
    const Pixel* paintsOn() const { return sheet_.first; }
    /// The finished frame, when nothing of its size was lent.
    const Bitmap& sheet() const
    {
        finish();
        return own_;
    }

private:
    void paintAligned(const Raster& raster, const Quad& quad);
    void paintFiltered(const Raster& raster, const Quad& quad);

    void clearUnlessCleared(int y) const;
    /// A row to blend onto.
    Pixel* rowToBlend(int y);
    /// A row to write `columns` of without blending.
    Pixel* rowToCover(int y, Run columns);

    Bitmap own_;
    Sheet lent_;
    Sheet sheet_;
    Rect clip_;
    Pixel background_ = 0;
    /// Whether each row has been cleared since the frame began. Finishing a frame changes what it
    /// shows no more than reading it does.
    mutable std::vector<bool> isCleared_;
};

} // namespace roamly::platform::desktop
