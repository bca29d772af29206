#pragma once

#include "platform/desktop/drawing/paintedCanvas.h"

namespace roamly::platform::desktop {

/// The window's canvas on the software painter, with no window and no video driver.
class OffscreenCanvas final : public PaintedCanvas {
public:
    OffscreenCanvas(DiskFiles& files, PixelSize size);

    /// Writes what has been drawn since `clear` to any path of the file system.
    bool savePng(const std::string& path) const;
    /// The colour of one pixel, as 0xRRGGBB.
    std::uint32_t colorAt(int x, int y) const;

private:
    const Bitmap& sheet() const;
};

} // namespace roamly::platform::desktop
