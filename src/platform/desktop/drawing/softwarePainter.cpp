#include "platform/desktop/drawing/softwarePainter.h"

#include "platform/desktop/drawing/lanes.h"
#include "platform/desktop/drawing/placement.h"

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
    if (i < count)
        store<1>(row + i, over(pairAt(i), load<1>(row + i)));
}

void blendRun(const Pixel* from, Pixel* to, int count)
{
    blendRow(to, count, [=](int i) { return load(from + i); });
}

/// A stretch of a row of the sheet, in pixels from the row's start.
struct Span {
    double from = 0;
    double to = 0;

    /// Keeps the part in which `start + step * x` lies between `low` and `high`.
    void keepWithin(double start, double step, double low, double high)
    {
        if (std::abs(step) < 1e-9) {
            if (start < low || start >= high)
                to = from;
            return;
        }
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

/// Keeps the part of a span whose samples reach a pixel that is not clear: nothing else would
/// change the sheet. A sample mixes the four pixels whose centres lie within one pixel of it.
void keepOnlyWhatShows(Span& span, Point start, Point step, const Raster::Outline& outline)
{
    constexpr double reach = 1.01;
    span.keepWithin(start.x, step.x, outline.left + 0.5 - reach, outline.right + 0.5 + reach);
    span.keepWithin(start.y, step.y, outline.top + 0.5 - reach, outline.bottom + 0.5 + reach);
    span.keepWithin(start.x + start.y, step.x + step.y, outline.leastSum + 1 - 2 * reach,
                    outline.greatestSum + 1 + 2 * reach);
    span.keepWithin(start.x - start.y, step.x - step.y, outline.leastDifference - 2 * reach,
                    outline.greatestDifference + 2 * reach);
}

/// Walks a straight line through a bitmap in 16.16 fixed point, sampling it bilinearly.
class Sampler {
public:
    Sampler(const Bitmap& bitmap, Point start, Point step, int count)
        : pixels_(bitmap.row(0)), stride_(bitmap.stride()), x_(fixed(start.x - 0.5)),
          y_(fixed(start.y - 0.5)), stepX_(fixed(step.x)), stepY_(fixed(step.y)), left_(count)
    {
    }

    void skip(int count)
    {
        x_ += stepX_ * count;
        y_ += stepY_ * count;
        left_ -= count;
    }

    Pair nextPair()
    {
        const Sample a = next();
        const Sample b = left_ > 0 ? next() : a;
        return mix(firsts(a.columns, b.columns), seconds(a.columns, b.columns),
                   firsts(a.shareOfRight, b.shareOfRight));
    }

private:
    struct Sample {
        Pair columns;
        Pair shareOfRight;
    };

    static std::int64_t fixed(double value) { return static_cast<std::int64_t>(value * 65536); }
    static Pair fraction(std::int64_t at)
    {
        return Pair{} + static_cast<std::uint16_t>((at >> 8) & 255);
    }

    Sample next()
    {
        const Pixel* corner = pixels_ + (y_ >> 16) * stride_ + (x_ >> 16);
        const Sample sample{mix(load(corner), load(corner + stride_), fraction(y_)), fraction(x_)};
        x_ += stepX_;
        y_ += stepY_;
        --left_;
        return sample;
    }

    const Pixel* pixels_;
    std::int64_t stride_;
    std::int64_t x_;
    std::int64_t y_;
    std::int64_t stepX_;
    std::int64_t stepY_;
    int left_;
};

} // namespace

void SoftwarePainter::begin(PixelSize size, Pixel background)
{
    if (sheet_.size() != size)
        sheet_ = Bitmap(size);
    sheet_.changePixels([background](Pixel) { return background; });
    clip_ = sheet_.bounds();
}

void SoftwarePainter::fill(const Rect& box, Pixel color)
{
    const Rect shown = box.intersection(clip_);
    if (shown.isEmpty())
        return;
    const auto width = static_cast<int>(shown.width);
    const Pair pair = twice(color);
    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        Pixel* row = sheet_.row(y) + static_cast<int>(shown.left);
        if (alphaOf(color) == 255)
            std::fill_n(row, width, color);
        else
            blendRow(row, width, [pair](int) { return pair; });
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
    const Run columns{static_cast<int>(shown.left) - dx, static_cast<int>(shown.right()) - dx};
    const Pair tint = twice(quad.tint);

    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        const Raster::Row& row = raster.rows[y - dy];
        const Run visible = row.visible.within(columns);
        const Pixel* from = raster.bitmap.row(y - dy) + visible.begin;
        Pixel* to = sheet_.row(y) + (visible.begin + dx);
        if (quad.tint != opaqueWhite) {
            blendRow(to, visible.length(), [=](int i) { return times(load(from + i), tint); });
        } else {
            const Run solid = row.solid.within(visible);
            const int before = solid.begin - visible.begin;
            const int after = solid.end - visible.begin;
            blendRun(from, to, before);
            std::copy(from + before, from + after, to + before);
            blendRun(from + after, to + after, visible.length() - after);
        }
    }
}

void SoftwarePainter::paintFiltered(const Raster& raster, const Quad& quad)
{
    const Bitmap& bitmap = raster.bitmap;
    const Rect shown = quad.toSheet.boundsOf(quad.area).intersection(clip_);
    if (shown.isEmpty() || !quad.toSheet.isInvertible())
        return;
    const Transform toRaster = quad.toSheet.inverse();
    const Point step{toRaster.xx, toRaster.yx};
    const Pair tint = twice(quad.tint);

    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        const Point start = toRaster({0.5, y + 0.5});
        Span span{clip_.left, clip_.right()};
        span.keepWithin(start.x, step.x, quad.area.left, quad.area.right());
        span.keepWithin(start.y, step.y, quad.area.top, quad.area.bottom());
        Span shows = span;
        keepOnlyWhatShows(shows, start, step, raster.outline);
        if (shows.from >= shows.to)
            continue;
        // The walk starts where the whole span does and steps to what shows, so that it rounds
        // as it would have.
        const auto first = static_cast<int>(std::ceil(span.from));
        const int left = std::max(first, static_cast<int>(std::ceil(shows.from)));
        const int end = static_cast<int>(std::ceil(shows.to));
        if (left >= end)
            continue;
        Sampler sampler(bitmap, start + step * first, step, end - first);
        sampler.skip(left - first);
        blendRow(sheet_.row(y) + left, end - left,
                 [&](int) { return times(sampler.nextPair(), tint); });
    }
}

} // namespace roamly::platform::desktop
