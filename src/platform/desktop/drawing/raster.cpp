#include "platform/desktop/drawing/raster.h"

namespace roamly::platform::desktop {
namespace {

Raster::Row survey(const Pixel* pixels, int width)
{
    Run visible{0, width};
    while (visible.length() > 0 && pixels[visible.begin] == 0)
        ++visible.begin;
    while (visible.length() > 0 && pixels[visible.end - 1] == 0)
        --visible.end;

    // Only the run through the middle is looked for, which is where a card or a button has it.
    const int middle = (visible.begin + visible.end) / 2;
    Run solid{middle, middle};
    while (solid.begin > visible.begin && alphaOf(pixels[solid.begin - 1]) == 255)
        --solid.begin;
    while (solid.end < visible.end && alphaOf(pixels[solid.end]) == 255)
        ++solid.end;
    return {visible, solid};
}

Raster::Outline outlineOf(const std::vector<Raster::Row>& rows)
{
    Raster::Outline outline;
    bool isFirst = true;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const Run run = rows[static_cast<std::size_t>(y)].visible;
        if (run.length() <= 0)
            continue;
        const int last = run.end - 1;
        if (isFirst) {
            outline = {run.begin, last, y, y, run.begin + y, last + y, run.begin - y, last - y};
            isFirst = false;
            continue;
        }
        outline.left = std::min(outline.left, run.begin);
        outline.right = std::max(outline.right, last);
        outline.bottom = y;
        outline.leastSum = std::min(outline.leastSum, run.begin + y);
        outline.greatestSum = std::max(outline.greatestSum, last + y);
        outline.leastDifference = std::min(outline.leastDifference, run.begin - y);
        outline.greatestDifference = std::max(outline.greatestDifference, last - y);
    }
    return outline;
}

} // namespace

Raster::Raster(Bitmap finished) : bitmap(std::move(finished))
{
    rows.reserve(bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        rows.push_back(survey(bitmap.row(y), bitmap.width()));
    outline = outlineOf(rows);
}

} // namespace roamly::platform::desktop
