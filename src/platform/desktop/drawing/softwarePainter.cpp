/*
 * Paints fills and quads row by row onto either lent pixels or the painter's own bitmap. A frame
 * starts with begin, which chooses the sheet and marks its rows as not cleared; each row gets its
 * background just before something is blended onto it, or in finish if nothing was. Quads that
 * pass isAligned are copied or blended pixel for pixel, and the rest are sampled through the
 * inverse of their transform.
 */
#include "platform/desktop/drawing/softwarePainter.h"

#include "platform/desktop/drawing/lanes.h"
#include "platform/desktop/drawing/lineSampler.h"
#include "platform/desktop/drawing/placement.h"
#include "platform/desktop/drawing/rowSpans.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

using namespace lanes;

/// Lays `count` pixels over a row; `pairAt(i)` gives pixels i and i + 1, and is asked in order.
void blendRow(Pixel* row, int count, auto pairAt)
{
    int i = 0;
    for (; i + 1 < count; i += 2)
        store(row + i, over(pairAt(i), load(row + i)));
    // An odd last pixel is loaded and stored alone, so the row is not written past its end: a
    // count of 5 goes 0, 2, then 4. The source is still asked for a pair there, so it must be
    // readable one pixel further.
    if (i < count)
        store<1>(row + i, over(pairAt(i), load<1>(row + i)));
}

void blendRun(const Pixel* from, Pixel* to, int count)
{
    blendRow(to, count, [=](int i) { return load(from + i); });
}

} // namespace

void SoftwarePainter::begin(PixelSize size, Pixel background)
{
    if (lent_.size == size) {
        sheet_ = lent_;
    } else {
        // The bitmap is kept between frames of one size, so it still holds old pixels. That is why
        // all rows are marked as not cleared below.
        if (own_.size() != size)
            own_ = Bitmap(size);
        sheet_ = {own_.row(0), own_.stride(), size};
    }
    background_ = background;
    isCleared_.assign(size.height, false);
    clip_ = boundsOf(size);
}

void SoftwarePainter::finish() const
{
    for (int y = 0; y < sheet_.size.height; ++y)
        clearUnlessCleared(y);
}

void SoftwarePainter::clearUnlessCleared(int y) const
{
    if (!isCleared_[y]) {
        std::fill_n(sheet_.row(y), sheet_.size.width, background_);
        isCleared_[y] = true;
    }
}

Pixel* SoftwarePainter::rowToBlend(int y)
{
    clearUnlessCleared(y);
    return sheet_.row(y);
}

Pixel* SoftwarePainter::rowToCover(int y, Run columns)
{
    // Marking the row first skips a clear that would be overwritten at once, so the caller must
    // then write the full width. A narrower run leaves background in view, and the row is cleared
    // as usual.
    if (columns.begin <= 0 && columns.end >= sheet_.size.width)
        isCleared_[y] = true;
    return rowToBlend(y);
}

void SoftwarePainter::fill(const Rect& box, Pixel color)
{
    const Rect shown = box.intersection(clip_);
    if (shown.isEmpty())
        return;
    const auto width = static_cast<int>(shown.width);
    const Pair pair = twice(color);
    const auto left = static_cast<int>(shown.left);
    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        // An opaque colour hides what is under it, so it is written without reading the row.
        if (alphaOf(color) == 255)
            std::fill_n(rowToCover(y, {left, left + width}) + left, width, color);
        else
            blendRow(rowToBlend(y) + left, width, [pair](int) { return pair; });
    }
}

void SoftwarePainter::paint(Raster& raster, std::span<const Quad> quads)
{
    for (const Quad& quad : quads) {
        if (isAligned(quad))
            paintAligned(raster, quad);
        else
            paintFiltered(raster, quad);
    }
}

void SoftwarePainter::paintAligned(const Raster& raster, const Quad& quad)
{
    const Rect shown = quad.toSheet.boundsOf(quad.area).intersection(clip_);
    if (shown.isEmpty())
        return;
    const auto dx = static_cast<int>(quad.toSheet.dx);
    const auto dy = static_cast<int>(quad.toSheet.dy);
    // The same columns counted in the raster: with dx at 90, sheet column 100 is raster column 10.
    const Run columns{static_cast<int>(shown.left) - dx, static_cast<int>(shown.right()) - dx};
    const Pair tint = twice(quad.tint);

    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        const Raster::Row& row = raster.rows[y - dy];
        const Run visible = row.visible.within(columns);
        const Pixel* from = raster.bitmap.row(y - dy) + visible.begin;
        // A tint may make solid pixels translucent, so the shortcut for the solid run holds only
        // for opaque white.
        if (quad.tint != opaqueWhite) {
            Pixel* to = rowToBlend(y) + (visible.begin + dx);
            blendRow(to, visible.length(), [=](int i) { return times(load(from + i), tint); });
        } else {
            // The row falls into three parts. With 10 to 50 visible and 20 to 45 solid, before is
            // 10 and after is 35: 10 pixels are blended, 25 copied and 15 blended.
            const Run solid = row.solid.within(visible);
            Pixel* to = rowToCover(y, {solid.begin + dx, solid.end + dx}) + (visible.begin + dx);
            const int before = solid.begin - visible.begin;
            const int after = solid.end - visible.begin;
            blendRun(from, to, before);
            if (row.isSolidOneColour)
                std::fill(to + before, to + after, from[before]);
            else
                std::copy(from + before, from + after, to + before);
            blendRun(from + after, to + after, visible.length() - after);
        }
    }
}

void SoftwarePainter::paintFiltered(const Raster& raster, const Quad& quad)
{
    const Rect shown = quad.toSheet.boundsOf(quad.area).intersection(clip_);
    if (shown.isEmpty() || !quad.toSheet.isInvertible())
        return;
    const Transform toRaster = quad.toSheet.inverse();
    const Point step{toRaster.xx, toRaster.yx};
    const RowSpans spans(quad, toRaster, raster.outline, clip_);
    LineSampler sampler(raster.bitmap, step);
    const Pair tint = twice(quad.tint);

    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        const Span span = spans.within(y);
        const Span shows = spans.showing(y, span);
        if (shows.from >= shows.to)
            continue;
        // The walk starts where the whole span does and steps to what shows, so that it rounds
        // as it would have.
        const auto first = static_cast<int>(std::ceil(span.from));
        // Both ends round up, so a span from 3.2 to 7 paints pixels 4, 5 and 6, and one that
        // starts at 7 takes over without a gap or an overlap.
        const int left = std::max(first, static_cast<int>(std::ceil(shows.from)));
        const int end = static_cast<int>(std::ceil(shows.to));
        if (left >= end)
            continue;
        // Samples are taken at pixel centres, hence the halves. The sampler must be begun anew for
        // each row, since nextPair walks on from where it was.
        sampler.begin(toRaster({0.5, y + 0.5}) + step * first, left - first, end - left);
        blendRow(rowToBlend(y) + left, end - left,
                 [&](int) { return times(sampler.nextPair(), tint); });
    }
}

} // namespace roamly::platform::desktop
