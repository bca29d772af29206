/*
 * Surveys a finished bitmap once, so that painting can skip clear pixels and copy opaque ones. The
 * constructor takes the bitmap over, finds the visible and solid runs of each row, then derives
 * the outline from the visible runs alone. Nothing here updates them if the pixels change later.
 */
#include "platform/desktop/drawing/raster.h"

#include <algorithm>

namespace roamly::platform::desktop {
namespace {

bool isOpaque(const Pixel* pixels, int count)
{
    // Bits survive only if all the pixels have them, so the alpha stays 255 only when each one is
    // opaque.
    Pixel shared = opaqueBlack;
    for (int i = 0; i < count; ++i)
        shared &= pixels[i];
    return alphaOf(shared) == 255;
}

Raster::Row survey(const Pixel* pixels, int width)
{
    // In a clear row `begin` walks up to the width, leaving an empty run there.
    Run visible{0, width};
    while (visible.length() > 0 && pixels[visible.begin] == 0)
        ++visible.begin;
    while (visible.length() > 0 && pixels[visible.end - 1] == 0)
        --visible.end;

    // Only the run through the middle is looked for, which is where a card or a button has it.
    const int middle = (visible.begin + visible.end) / 2;
    // Starts empty and grows each way on its own, never past `visible`.
    Run solid{middle, middle};
    // Four pixels at a time first, for the long runs of a photograph or a card.
    constexpr int step = 4;
    while (solid.begin - step >= visible.begin && isOpaque(pixels + solid.begin - step, step))
        solid.begin -= step;
    while (solid.begin > visible.begin && isOpaque(pixels + solid.begin - 1, 1))
        --solid.begin;
    while (solid.end + step <= visible.end && isOpaque(pixels + solid.end, step))
        solid.end += step;
    while (solid.end < visible.end && isOpaque(pixels + solid.end, 1))
        ++solid.end;
    // The length is tested first because in a clear row `solid.begin` is the width, one past the
    // last pixel.
    const bool isOneColour =
        solid.length() > 0 &&
        std::all_of(pixels + solid.begin, pixels + solid.end,
                    [first = pixels[solid.begin]](Pixel pixel) { return pixel == first; });
    return {visible, solid, isOneColour};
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
        // The first visible row sets every bound, as the defaults would distort the minima and
        // maxima. With no visible row they remain, and right lies before left.
        if (isFirst) {
            outline = {run.begin, last, y, y, run.begin + y, last + y, run.begin - y, last - y};
            isFirst = false;
            continue;
        }
        outline.left = std::min(outline.left, run.begin);
        outline.right = std::max(outline.right, last);
        outline.bottom = y;
        // Within a row both sum and difference grow with the column, so its two ends suffice.
        // Columns 2 to 5 of row 3 give sums 5 to 8 and differences -1 to 2.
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
