/*
 * Makes, clears and recolours bitmaps whose colours are premultiplied. A colour enters through
 * toPixel, a decoded picture with straight alpha through premultiply, and unpremultiply takes a
 * picture back for writing to a file. Each bitmap keeps its pixels and the margin round them in
 * one block, which a constructor sizes and then either the public constructor clears whole or
 * clearMargin clears only at its edges. The recolouring functions work in place and leave the
 * margin alone.
 */
#include "platform/desktop/drawing/bitmap.h"

#include "platform/desktop/drawing/lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace roamly::platform::desktop {
namespace {

/// Written so that a NaN counts as 0.
double unitClamp(double value)
{
    return value > 0 ? std::min(value, 1.0) : 0;
}

Pixel premultiplied(Pixel pixel)
{
    const unsigned alpha = alphaOf(pixel);
    // As most pixels of artwork are, and the rounding below leaves every level of them as it is.
    if (alpha == 255)
        return pixel;
    // The rounding keeps a colour from exceeding its alpha: level 255 at alpha 128 gives (32640 +
    // 255) >> 8 = 128, and level 200 gives 100.
    const auto scaled = [alpha](unsigned level) { return (level * alpha + 255) >> 8; };
    return packPixel(scaled(redOf(pixel)), scaled(greenOf(pixel)), scaled(blueOf(pixel)), alpha);
}

Pixel straight(Pixel pixel)
{
    // Light added over nothing has more colour than alpha, and must bring its own.
    const unsigned alpha = std::max({alphaOf(pixel), redOf(pixel), greenOf(pixel), blueOf(pixel)});
    // An alpha of 0 here means that all four levels are 0, so this also keeps the division below
    // from dividing by zero.
    if (alpha == 0 || alphaOf(pixel) == 255)
        return pixel;
    // Rounds to the nearest level. A red of 100 with no alpha gets alpha 100 and red (25500 + 50)
    // / 100 = 255.
    const auto scaled = [alpha](unsigned level) { return (level * 255 + alpha / 2) / alpha; };
    return packPixel(scaled(redOf(pixel)), scaled(greenOf(pixel)), scaled(blueOf(pixel)), alpha);
}

} // namespace

Pixel toPixel(Color color)
{
    const double alpha = unitClamp(color.alpha) * 255;
    const auto level = [alpha](double part) {
        // As part is held to 1, no colour comes out above the alpha, which is level(1). At alpha
        // 0.5 a red of 0.5 becomes 63.75, so 64, under an alpha of 128.
        return static_cast<unsigned>(std::lrint(unitClamp(part) * alpha));
    };
    return packPixel(level(color.red), level(color.green), level(color.blue), level(1));
}

Bitmap::Bitmap(PixelSize size) : Bitmap(size, Unfilled{})
{
    std::ranges::fill(pixels_, 0);
}

Bitmap Bitmap::unfilled(PixelSize size)
{
    Bitmap bitmap(size, Unfilled{});
    bitmap.clearMargin();
    return bitmap;
}

// stride() already needs size_, which must therefore stay declared before pixels_. A picture of 10
// by 5 takes 14 * 9 = 126 pixels.
Bitmap::Bitmap(PixelSize size, Unfilled)
    : size_(size), pixels_(static_cast<std::size_t>(stride()) * (size.height + 2 * margin))
{
}

void Bitmap::clearMargin()
{
    const auto rowBytes = static_cast<std::size_t>(pitch());
    // These four rows are the whole margin above and below only while margin is 2.
    for (const int y : {-margin, -1, height(), height() + 1})
        std::memset(row(y) - margin, 0, rowBytes);
    for (int y = 0; y < height(); ++y) {
        std::fill_n(row(y) - margin, margin, 0);
        std::fill_n(row(y) + width(), margin, 0);
    }
}

void premultiply(Bitmap& bitmap)
{
    using namespace lanes;
    // Each pixel's colours are multiplied by its alpha, and the alpha itself by 256, which the same
    // rounding leaves as it was.
    const Pair ofAlpha{0, 0, 0, 256, 0, 0, 0, 256};
    const Pair ofColours{1, 1, 1, 0, 1, 1, 1, 0};
    const auto premultipliedPair = [&](Pair pair) {
        const Pair alphas = __builtin_shufflevector(pair, pair, 3, 3, 3, 3, 7, 7, 7, 7);
        // The largest product, 255 * 256 + 255 = 65535, just fills 16 unsigned bits.
        return (pair * (alphas * ofColours + ofAlpha) + 255) >> 8;
    };
    for (int y = 0; y < bitmap.height(); ++y) {
        Pixel* row = bitmap.row(y);
        int x = 0;
        for (; x + 1 < bitmap.width(); x += 2)
            store(row + x, premultipliedPair(load(row + x)));
        // An odd width leaves one pixel over, which gets the same rounding.
        if (x < bitmap.width())
            row[x] = premultiplied(row[x]);
    }
}

void unpremultiply(Bitmap& bitmap)
{
    bitmap.changePixels([](Pixel pixel) { return straight(pixel); });
}

void rotateHue(Bitmap& bitmap, int degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const double shared = (1 - std::cos(angle)) / 3;
    const double turned = std::sin(angle) / std::numbers::sqrt3;
    // Weights are in 4096ths. The three shares add up to 1, so greys keep their level. At 120
    // degrees ofOwn and ofNext are 0 and ofPrevious is 4096, so green takes the old red.
    const auto weight = [](double share) { return static_cast<int>(std::lround(share * 4096)); };
    const int ofOwn = weight(shared + std::cos(angle));
    const int ofNext = weight(shared - turned);
    const int ofPrevious = weight(shared + turned);

    bitmap.changePixels([=](Pixel pixel) {
        const auto mix = [&](int own, int next, int previous) {
            const int level = (own * ofOwn + next * ofNext + previous * ofPrevious + 2048) >> 12;
            // A weight can be negative and a sum can pass the alpha, so the clamp keeps the result
            // premultiplied.
            return std::clamp(level, 0, static_cast<int>(alphaOf(pixel)));
        };
        const auto red = static_cast<int>(redOf(pixel));
        const auto green = static_cast<int>(greenOf(pixel));
        const auto blue = static_cast<int>(blueOf(pixel));
        return packPixel(mix(red, green, blue), mix(green, blue, red), mix(blue, red, green),
                         alphaOf(pixel));
    });
}

} // namespace roamly::platform::desktop
