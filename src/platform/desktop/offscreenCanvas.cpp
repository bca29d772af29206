/*
 * Paints in memory with a software painter and hands out the result as a PNG file or as single
 * pixels.
 */
#include "platform/desktop/offscreenCanvas.h"

#include "platform/desktop/drawing/codecs.h"
#include "platform/desktop/drawing/softwarePainter.h"

#include <fstream>

namespace roamly::platform::desktop {

OffscreenCanvas::OffscreenCanvas(DiskFiles& files, PixelSize size)
    : PaintedCanvas(files, std::make_unique<SoftwarePainter>(), size)
{
}

bool OffscreenCanvas::savePng(const std::string& path) const
{
    const auto png = encodePng(sheet());
    if (!png)
        return false;
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test lets a failed write show up as false, as a file that did not open
    // does.
    return static_cast<bool>(file << *png << std::flush);
}

std::uint32_t OffscreenCanvas::colorAt(int x, int y) const
{
    return sheet().row(y)[x] & 0xFFFFFFU;
}

const Bitmap& OffscreenCanvas::sheet() const
{
    // The cast holds because the constructor always passes a SoftwarePainter.
    return static_cast<const SoftwarePainter&>(painter()).sheet();
}

} // namespace roamly::platform::desktop
