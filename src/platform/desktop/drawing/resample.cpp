#include "platform/desktop/drawing/resample.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace roamly::platform::desktop {
namespace {

constexpr int channels = 4;
constexpr double filterRadius = 2;

/// The four channel levels of a pixel.
using Sum = float __attribute__((vector_size(16)));

/// The Catmull-Rom spline: sharp, with little ringing, and exact when nothing is scaled.
double filter(double distance)
{
    const double x = std::abs(distance);
    if (x < 1)
        return (1.5 * x - 2.5) * x * x + 1;
    return x < filterRadius ? ((2.5 - 0.5 * x) * x - 4) * x + 2 : 0;
}

/// The run of source pixels that make one new pixel.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

struct Axis {
    double start = 0;
    double length = 0;
    int sourceLength = 0;
    int newLength = 0;
};

Taps tapsFor(int index, const Axis& axis, Surroundings surroundings)
{
    const double step = axis.length / axis.newLength;
    const double spread = std::max(step, 1.0);
    const double centre = axis.start + (index + 0.5) * step - 0.5;
    const int lowest = std::max(0, static_cast<int>(axis.start));
    const int end =
        std::min(axis.sourceLength, static_cast<int>(std::ceil(axis.start + axis.length)));
    const int from = static_cast<int>(std::floor(centre - filterRadius * spread)) + 1;

    Taps taps{.first = std::clamp(from, lowest, std::max(lowest, end - 1))};
    double total = 0;
    for (int at = from; at < centre + filterRadius * spread; ++at) {
        const double weight = filter((at - centre) / spread);
        const bool isInside = at >= lowest && at < end;
        if (isInside)
            taps.weights.push_back(static_cast<float>(weight));
        if (isInside || surroundings == Surroundings::clear)
            total += weight;
    }
    for (float& weight : taps.weights)
        weight /= static_cast<float>(total);
    return taps;
}

/// The taps of every new column, each padded with weights of 0 to as many as the longest has, so
/// that several columns can be mixed side by side. A weight of 0 leaves a sum exactly as it was.
/// Each weight is given for all four channels, as it multiplies them.
struct Columns {
    std::vector<int> firsts;
    std::vector<Sum> weights;
    std::size_t span = 0;

    std::size_t count() const { return firsts.size(); }
    const Sum* weightsOf(std::size_t column) const { return weights.data() + column * span; }
};

Columns columnsFor(const Axis& axis, Surroundings surroundings)
{
    std::vector<Taps> taps;
    taps.reserve(axis.newLength);
    for (int x = 0; x < axis.newLength; ++x)
        taps.push_back(tapsFor(x, axis, surroundings));
    Columns columns;
    for (const Taps& column : taps)
        columns.span = std::max(columns.span, column.weights.size());
    for (const Taps& column : taps) {
        columns.firsts.push_back(column.first);
        for (const float weight : column.weights)
            columns.weights.push_back(Sum{weight, weight, weight, weight});
        columns.weights.resize(columns.weights.size() + columns.span - column.weights.size());
    }
    return columns;
}

/// The rows of the source as channel levels, from column `left` to `right`, each turned once and
/// kept while the rows that follow may need it.
class LevelRows {
public:
    LevelRows(const Bitmap& source, int left, int right, std::size_t kept)
        : source_(source), left_(left), width_(static_cast<std::size_t>(right - left) * channels),
          levels_(kept * width_), rowAt_(kept, -1)
    {
    }

    const float* row(int y)
    {
        const std::size_t slot = static_cast<std::size_t>(y) % rowAt_.size();
        float* levels = levels_.data() + slot * width_;
        if (rowAt_[slot] != y) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(source_.row(y) + left_);
            for (std::size_t i = 0; i < width_; ++i)
                levels[i] = static_cast<float>(bytes[i]);
            rowAt_[slot] = y;
        }
        return levels;
    }

private:
    const Bitmap& source_;
    int left_;
    std::size_t width_;
    std::vector<float> levels_;
    std::vector<int> rowAt_;
};

Sum levelsAt(const float* levels)
{
    Sum pixel;
    std::memcpy(&pixel, levels, sizeof pixel);
    return pixel;
}

/// Mixes rows of the source into one row of channel levels. A block of pixels is summed over all
/// the rows before it is stored, and every sum adds its rows in order.
void mixRows(LevelRows& source, const Taps& taps, std::span<float> levels)
{
    std::vector<const float*> rows;
    rows.reserve(taps.weights.size());
    for (int y = taps.first; y < taps.first + std::ssize(taps.weights); ++y)
        rows.push_back(source.row(y));

    constexpr std::size_t blockPixels = 4;
    const std::size_t count = levels.size();
    std::size_t i = 0;
    for (; i + blockPixels * channels <= count; i += blockPixels * channels) {
        std::array<Sum, blockPixels> sums{};
        for (std::size_t tap = 0; tap < rows.size(); ++tap) {
            const float weight = taps.weights[tap];
            for (std::size_t pixel = 0; pixel < blockPixels; ++pixel)
                sums[pixel] += weight * levelsAt(rows[tap] + i + pixel * channels);
        }
        std::memcpy(levels.data() + i, sums.data(), sizeof sums);
    }
    for (; i < count; ++i) {
        float sum = 0;
        for (std::size_t tap = 0; tap < rows.size(); ++tap)
            sum += taps.weights[tap] * rows[tap][i];
        levels[i] = sum;
    }
}

/// Whether every pixel of a row of channel levels is the same, as in a strip that changes only from
/// top to bottom, or in the clear rows around a picture.
bool isUniform(std::span<const float> levels)
{
    for (std::size_t i = channels; i < levels.size(); ++i) {
        if (levels[i] != levels[i - channels])
            return false;
    }
    return true;
}

constexpr Sum rounding{0.5F, 0.5F, 0.5F, 0.5F};

using Wholes = std::int32_t __attribute__((vector_size(16)));

/// The levels of a pixel in whole steps. The filter overshoots at hard edges, and no colour may
/// exceed its alpha.
Wholes limited(Sum sum)
{
    const float alpha = std::min(sum[3], 255.0F);
    sum = sum < alpha ? sum : alpha;
    return __builtin_convertvector(sum > 0 ? sum : 0, Wholes);
}

Pixel packed(Sum sum)
{
    const Wholes whole = limited(sum);
    return packPixel(whole[2], whole[1], whole[0], whole[3]);
}

/// Stores four pixels; their levels already lie between 0 and 255.
void storeFour(const std::array<Sum, 4>& sums, Pixel* pixels)
{
#if defined(__SSE2__)
    const auto part = [&](std::size_t i) { return std::bit_cast<__m128i>(limited(sums[i])); };
    const __m128i words = _mm_packs_epi32(part(0), part(1));
    const __m128i moreWords = _mm_packs_epi32(part(2), part(3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(words, moreWords));
#else
    for (std::size_t i = 0; i < sums.size(); ++i)
        pixels[i] = packed(sums[i]);
#endif
}

Pixel mixColumn(const float* levels, const Sum* weights, std::size_t span)
{
    Sum sum = rounding;
    for (std::size_t tap = 0; tap < span; ++tap)
        sum += levelsAt(levels + tap * channels) * weights[tap];
    return packed(sum);
}

/// Four columns at once: their sums do not wait for each other, so the processor works on all four
/// together.
void mixFourColumns(const float* levels, int left, const Columns& columns, std::size_t first,
                    Pixel* pixels)
{
    constexpr std::size_t four = 4;
    std::array<Sum, four> sums{rounding, rounding, rounding, rounding};
    std::array<const float*, four> at{};
    std::array<const Sum*, four> weights{};
    for (std::size_t i = 0; i < four; ++i) {
        at[i] = levels + (columns.firsts[first + i] - left) * channels;
        weights[i] = columns.weightsOf(first + i);
    }
    for (std::size_t tap = 0; tap < columns.span; ++tap) {
        for (std::size_t i = 0; i < four; ++i)
            sums[i] += levelsAt(at[i] + tap * channels) * weights[i][tap];
    }
    storeFour(sums, pixels);
}

/// For each row of the source, the first of the run of rows that are the same from column `left`
/// to `right`, as the rows of a flat fill are.
std::vector<int> runsOfRows(const Bitmap& source, int left, int right)
{
    const auto bytes = static_cast<std::size_t>(right - left) * sizeof(Pixel);
    std::vector<int> starts(source.height());
    for (int y = 0; y < source.height(); ++y) {
        const bool isSame =
            y > 0 && std::memcmp(source.row(y) + left, source.row(y - 1) + left, bytes) == 0;
        starts[y] = isSame ? starts[y - 1] : y;
    }
    return starts;
}

/// Mixes a row of channel levels across into a new row. The padded columns read past the end of
/// the levels, where `levels` must be followed by as many pixels of 0 as they have taps.
void mixRow(std::span<const float> levels, int left, const Columns& columns, bool isWhole,
            Pixel* pixel)
{
    if (isWhole && isUniform(levels)) {
        std::fill_n(pixel, columns.count(),
                    mixColumn(levels.data(), columns.weightsOf(0), columns.span));
        return;
    }
    std::size_t column = 0;
    for (; column + 4 <= columns.count(); column += 4)
        mixFourColumns(levels.data(), left, columns, column, pixel + column);
    for (; column < columns.count(); ++column) {
        pixel[column] = mixColumn(levels.data() + (columns.firsts[column] - left) * channels,
                                  columns.weightsOf(column), columns.span);
    }
}

} // namespace

Bitmap resample(const Bitmap& source, const Rect& area, PixelSize size, Surroundings surroundings)
{
    if (size == source.size() && area == source.bounds())
        return source;
    const Axis across{area.left, area.width, source.width(), size.width};
    const Axis down{area.top, area.height, source.height(), size.height};
    const Columns columns = columnsFor(across, surroundings);
    const int left = columns.firsts.front();
    const int right = std::min(source.width(), static_cast<int>(std::ceil(area.right())));
    const auto levelCount = static_cast<std::size_t>(right - left) * channels;
    std::vector<float> buffer(levelCount + columns.span * channels);
    const std::span<float> levels(buffer.data(), levelCount);
    // Where nothing beyond the area counts, the weights of every new pixel add up to 1. Then a
    // uniform row mixes to one pixel all across, and rows mixed from a run of the same rows are
    // the same.
    const bool isWhole = surroundings == Surroundings::ignored;
    const std::vector<int> runs = runsOfRows(source, left, right);
    const double rowSpread = std::max(down.length / down.newLength, 1.0);
    const auto rowsKept = static_cast<std::size_t>(std::ceil(2 * filterRadius * rowSpread)) + 1;
    LevelRows levelRows(source, left, right, rowsKept);
    Bitmap result = Bitmap::unfilled(size);
    int lastRun = -1;
    for (int y = 0; y < size.height; ++y) {
        const Taps taps = tapsFor(y, down, surroundings);
        const int run = runs[taps.first];
        const bool isFlat = isWhole && !taps.weights.empty() &&
                            run == runs[taps.first + std::ssize(taps.weights) - 1];
        if (isFlat && run == lastRun) {
            std::copy_n(result.row(y - 1), size.width, result.row(y));
        } else {
            mixRows(levelRows, taps, levels);
            mixRow(levels, left, columns, isWhole, result.row(y));
        }
        lastRun = isFlat ? run : -1;
    }
    return result;
}

} // namespace roamly::platform::desktop
