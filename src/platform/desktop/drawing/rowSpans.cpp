/*
 * Turns the edges of a quad's area, and the outline of the raster's visible pixels, into bands of
 * sheet columns that shift evenly from row to row. The constructor does the dividing, so within
 * and showing only narrow a span.
 */
#include "platform/desktop/drawing/rowSpans.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

/// A sample mixes the four pixels whose centres lie within one pixel of it.
constexpr double reach = 1.01;

} // namespace

RowSpans::RowSpans(const Quad& quad, const Transform& toRaster, const Raster::Outline& outline,
                   const Rect& clip)
    : clip_{clip.left, clip.right()}
{
    const Point start = toRaster({0.5, 0.5});
    const Point along{toRaster.xx, toRaster.yx};
    const Point down{toRaster.xy, toRaster.yy};
    const Rect& area = quad.area;
    area_ = {Band(start.x, along.x, down.x, area.left, area.right()),
             Band(start.y, along.y, down.y, area.top, area.bottom())};
    // In a sum the two half-pixel offsets make 1 and in a difference they cancel; both coordinates
    // may stray, hence twice the reach.
    outline_ = {
        Band(start.x, along.x, down.x, outline.left + 0.5 - reach, outline.right + 0.5 + reach),
        Band(start.y, along.y, down.y, outline.top + 0.5 - reach, outline.bottom + 0.5 + reach),
        Band(start.x + start.y, along.x + along.y, down.x + down.y,
             outline.leastSum + 1 - 2 * reach, outline.greatestSum + 1 + 2 * reach),
        Band(start.x - start.y, along.x - along.y, down.x - down.y,
             outline.leastDifference - 2 * reach, outline.greatestDifference + 2 * reach),
    };
}

RowSpans::Band::Band(double atFirstRow, double alongRow, double downRow, double low, double high)
    : isFlat_(std::abs(alongRow) < 1e-9), atFirstRow_(atFirstRow), downRow_(downRow), low_(low),
      high_(high)
{
    if (isFlat_)
        return;
    // With 2 at first, 0.5 along, 1 down and limits 4 and 8, row 0 spans 4 to 12 and row 3 spans
    // -2 to 6.
    const double atLow = (low - atFirstRow) / alongRow;
    const double atHigh = (high - atFirstRow) / alongRow;
    nearer_ = std::min(atLow, atHigh);
    farther_ = std::max(atLow, atHigh);
    perRow_ = -downRow / alongRow;
}

} // namespace roamly::platform::desktop
