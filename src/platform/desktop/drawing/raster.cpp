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

} // namespace

Raster::Raster(Bitmap finished) : bitmap(std::move(finished))
{
    rows.reserve(bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        rows.push_back(survey(bitmap.row(y), bitmap.width()));
}

} // namespace roamly::platform::desktop
