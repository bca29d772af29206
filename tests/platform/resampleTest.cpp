#include "platform/desktop/drawing/resample.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace roamly::platform::desktop {
namespace {

enum class Pattern {
    /// Rows each of one colour, changing only from top to bottom.
    strip,
    /// Runs of six rows that are the same, and that change from left to right.
    bands,
    /// The same, with a band of noise across the middle.
    noisyBands,
};

/// Fades from clear through colour to opaque, down and across.
Bitmap picture(PixelSize size, Pattern pattern)
{
    Random random(7);
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        const bool isNoisy =
            pattern == Pattern::noisyBands && y > size.height / 3 && y < size.height / 2;
        for (int x = 0; x < size.width; ++x) {
            const int across = pattern == Pattern::strip ? 0 : x;
            const int down = pattern == Pattern::strip ? y : y / 6 * 6;
            const auto alpha = static_cast<unsigned>(
                down < size.height / 5 ? 0 : std::min(255, 60 + 3 * down + across % 50));
            const auto value = static_cast<unsigned>(random.between(0, 255));
            bitmap.row(y)[x] =
                isNoisy ? packPixel(value, value / 2, 255 - value, 255)
                        : packPixel(alpha * ((down + across) % 7) / 7, alpha / 2, alpha, alpha);
        }
    }
    return bitmap;
}

Bitmap transposed(const Bitmap& bitmap)
{
    Bitmap turned({bitmap.height(), bitmap.width()});
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x)
            turned.row(x)[y] = bitmap.row(y)[x];
    }
    return turned;
}

unsigned largestDifference(const Bitmap& first, const Bitmap& second)
{
    unsigned largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                const auto one = static_cast<int>(first.row(y)[x] >> shift & 0xFFU);
                const auto other = static_cast<int>(second.row(y)[x] >> shift & 0xFFU);
                largest = std::max(largest, static_cast<unsigned>(std::abs(one - other)));
            }
        }
    }
    return largest;
}

// The filter is the same along both axes, so scaling a picture turned on its side must give the
// same picture turned. A strip's uniform rows are mixed across once each, and new rows made from a
// run of the same rows are copied; turned on its side, neither picture has either.
TEST(Resample, UniformRowsAndRunsOfTheSameRowGiveWhatMixingEachPixelGives)
{
    struct Case {
        PixelSize source;
        Rect area;
        PixelSize size;
        Surroundings surroundings;
        Pattern pattern;
    };
    const Case cases[] = {
        {{8, 230}, {0, 0, 8, 230}, {130, 192}, Surroundings::ignored, Pattern::strip},
        {{60, 230}, {0, 0, 60, 230}, {50, 192}, Surroundings::ignored, Pattern::bands},
        {{60, 230}, {0, 0, 60, 230}, {130, 700}, Surroundings::ignored, Pattern::noisyBands},
        {{40, 230}, {3, 20, 30, 200}, {25, 61}, Surroundings::ignored, Pattern::noisyBands},
        {{40, 230}, {-2.5, -4, 44, 240}, {90, 400}, Surroundings::clear, Pattern::noisyBands},
    };
    for (const Case& test : cases) {
        const Bitmap source = picture(test.source, test.pattern);
        const Bitmap scaled = resample(source, test.area, test.size, test.surroundings);
        const Rect turnedArea{test.area.top, test.area.left, test.area.height, test.area.width};
        const Bitmap turned = resample(transposed(source), turnedArea,
                                       {test.size.height, test.size.width}, test.surroundings);
        EXPECT_LE(largestDifference(scaled, transposed(turned)), 1U)
            << test.size.width << " x " << test.size.height;
    }
}

} // namespace
} // namespace roamly::platform::desktop
