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

/// How far a value moves from one pixel of a row to the next. Its inverse is worked out once, since
/// every row of a quad divides by it.
struct Slope {
    explicit Slope(double step) : isFlat(std::abs(step) < 1e-9), inverse(isFlat ? 0 : 1 / step) {}

    bool isFlat;
    double inverse;
};

/// The slopes of the four directions that bound a turned quad: along x and y, and both diagonals.
struct Slopes {
    explicit Slopes(Point step)
        : x(step.x), y(step.y), sum(step.x + step.y), difference(step.x - step.y)
    {
    }

    Slope x;
    Slope y;
    Slope sum;
    Slope difference;
};

/// A stretch of a row of the sheet, in pixels from the row's start.
struct Span {
    double from = 0;
    double to = 0;

    /// Keeps the part in which the value, `start` at the row's start, lies between `low` and
    /// `high`.
    void keepWithin(double start, Slope slope, double low, double high)
    {
        if (slope.isFlat) {
            if (start < low || start >= high)
                to = from;
            return;
        }
        const double atLow = (low - start) * slope.inverse;
        const double atHigh = (high - start) * slope.inverse;
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

/// Keeps the part of a span whose samples reach a pixel that is not clear: nothing else would
/// change the sheet. A sample mixes the four pixels whose centres lie within one pixel of it.
void keepOnlyWhatShows(Span& span, Point start, const Slopes& slopes,
                       const Raster::Outline& outline)
{
    constexpr double reach = 1.01;
    span.keepWithin(start.x, slopes.x, outline.left + 0.5 - reach, outline.right + 0.5 + reach);
    span.keepWithin(start.y, slopes.y, outline.top + 0.5 - reach, outline.bottom + 0.5 + reach);
    span.keepWithin(start.x + start.y, slopes.sum, outline.leastSum + 1 - 2 * reach,
                    outline.greatestSum + 1 + 2 * reach);
    span.keepWithin(start.x - start.y, slopes.difference, outline.leastDifference - 2 * reach,
                    outline.greatestDifference + 2 * reach);
}

/// Walks a straight line through a bitmap in 16.16 fixed point, sampling it bilinearly, two
/// samples at a time. The shares of each sample's neighbours are the top halves of the positions'
/// fractions, which are stepped in the lanes where they are used.
class Sampler {
public:
    /// Starts `skipped` steps along from `start`, as it would have got there one step at a time.
    Sampler(const Bitmap& bitmap, Point start, Point step, int skipped, int count)
        : pixels_(bitmap.row(0)), stride_(bitmap.stride()), stepX_(fixed(step.x)),
          stepY_(fixed(step.y)), x_(fixed(start.x - 0.5) + stepX_ * skipped),
          y_(fixed(start.y - 0.5) + stepY_ * skipped), left_(count),
          fractionX_(fractions(x_, x_ + stepX_)), fractionOfFirstY_(fractions(y_, y_)),
          fractionOfSecondY_(fractions(y_ + stepY_, y_ + stepY_)),
          twoStepsX_(fractions(2 * stepX_, 2 * stepX_)),
          twoStepsY_(fractions(2 * stepY_, 2 * stepY_))
    {
    }

    Pair nextPair()
    {
        const Pixel* first = cornerAt(x_, y_);
        const Pixel* second = left_ > 1 ? cornerAt(x_ + stepX_, y_ + stepY_) : first;
        const Pair a = mix(load(first), load(first + stride_), fractionOfFirstY_ >> 8);
        const Pair b = mix(load(second), load(second + stride_), fractionOfSecondY_ >> 8);
        const Pair sample = mix(firsts(a, b), seconds(a, b), fractionX_ >> 8);

        x_ += 2 * stepX_;
        y_ += 2 * stepY_;
        left_ -= 2;
        fractionX_ += twoStepsX_;
        fractionOfFirstY_ += twoStepsY_;
        fractionOfSecondY_ += twoStepsY_;
        return sample;
    }

private:
    static std::int64_t fixed(double value) { return static_cast<std::int64_t>(value * 65536); }

    /// The fractions of two positions, each in the four lanes of one pixel. Stepping them wraps
    /// as their positions' fractions do.
    static Pair fractions(std::int64_t first, std::int64_t second)
    {
        const auto low = [](std::int64_t at) { return static_cast<std::uint16_t>(at); };
        return Pair{low(first),  low(first),  low(first),  low(first),
                    low(second), low(second), low(second), low(second)};
    }

    const Pixel* cornerAt(std::int64_t x, std::int64_t y) const
    {
        return pixels_ + (y >> 16) * stride_ + (x >> 16);
    }

    const Pixel* pixels_;
    std::int64_t stride_;
    std::int64_t stepX_;
    std::int64_t stepY_;
    std::int64_t x_;
    std::int64_t y_;
    int left_;
    Pair fractionX_;
    Pair fractionOfFirstY_;
    Pair fractionOfSecondY_;
    Pair twoStepsX_;
    Pair twoStepsY_;
};

} // namespace

void SoftwarePainter::begin(PixelSize size, Pixel background)
{
    if (lent_.size == size) {
        sheet_ = lent_;
    } else {
        if (own_.size() != size)
            own_ = Bitmap(size);
        sheet_ = {own_.row(0), own_.stride(), size};
    }
    for (int y = 0; y < size.height; ++y)
        std::fill_n(sheet_.row(y), size.width, background);
    clip_ = boundsOf(size);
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
    const Slopes slopes(step);
    const Pair tint = twice(quad.tint);

    for (auto y = static_cast<int>(shown.top); y < shown.bottom(); ++y) {
        const Point start = toRaster({0.5, y + 0.5});
        Span span{clip_.left, clip_.right()};
        span.keepWithin(start.x, slopes.x, quad.area.left, quad.area.right());
        span.keepWithin(start.y, slopes.y, quad.area.top, quad.area.bottom());
        Span shows = span;
        keepOnlyWhatShows(shows, start, slopes, raster.outline);
        if (shows.from >= shows.to)
            continue;
        // The walk starts where the whole span does and steps to what shows, so that it rounds
        // as it would have.
        const auto first = static_cast<int>(std::ceil(span.from));
        const int left = std::max(first, static_cast<int>(std::ceil(shows.from)));
        const int end = static_cast<int>(std::ceil(shows.to));
        if (left >= end)
            continue;
        Sampler sampler(bitmap, start + step * first, step, left - first, end - left);
        blendRow(sheet_.row(y) + left, end - left,
                 [&](int) { return times(sampler.nextPair(), tint); });
    }
}

} // namespace roamly::platform::desktop
