// Pictures in memory. Colours are premultiplied by their alpha throughout, which is what lets
// every filter mix a picture's edge with its clear surroundings without a dark fringe.
#pragma once

#include "platform/desktop/drawing/pixelMemory.h"
#include "platform/geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace roamly::platform::desktop {

/// 0xAARRGGBB, premultiplied. A colour with no alpha adds light to what lies under it.
using Pixel = std::uint32_t;

inline constexpr Pixel opaqueWhite = 0xFFFFFFFFU;
inline constexpr Pixel opaqueBlack = 0xFF000000U;

constexpr unsigned alphaOf(Pixel pixel)
{
    return pixel >> 24;
}
constexpr unsigned redOf(Pixel pixel)
{
    return (pixel >> 16) & 0xFFU;
}
constexpr unsigned greenOf(Pixel pixel)
{
    return (pixel >> 8) & 0xFFU;
}
constexpr unsigned blueOf(Pixel pixel)
{
    return pixel & 0xFFU;
}

constexpr Pixel packPixel(unsigned red, unsigned green, unsigned blue, unsigned alpha)
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}

Pixel toPixel(Color color);

class Bitmap {
public:
    /// The clear frame around every bitmap, which a filter may read without checking its bounds.
    static constexpr int margin = 2;

    /// A clear bitmap.
    explicit Bitmap(PixelSize size = {});
    /// For a maker that writes every pixel, such as a decoder: only the margin is clear, and the
    /// pixels are left as they come.
    static Bitmap unfilled(PixelSize size);

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Rect bounds() const
    {
        return {0, 0, static_cast<double>(width()), static_cast<double>(height())};
    }

    /// The distance from one row to the next, in pixels and in bytes.
    int stride() const { return width() + 2 * margin; }
    int pitch() const { return stride() * static_cast<int>(sizeof(Pixel)); }
    std::size_t byteCount() const { return pixels_.size() * sizeof(Pixel); }

    Pixel* row(int y) { return pixels_.data() + offsetOfRow(y); }
    const Pixel* row(int y) const { return pixels_.data() + offsetOfRow(y); }

    /// Replaces each pixel by `change(pixel)`.
    void changePixels(auto change)
    {
        for (int y = 0; y < height(); ++y)
            for (Pixel *pixel = row(y), *end = pixel + width(); pixel != end; ++pixel)
                *pixel = change(*pixel);
    }

private:
    struct Unfilled {};
    Bitmap(PixelSize size, Unfilled);
    void clearMargin();

    std::ptrdiff_t offsetOfRow(int y) const
    {
        return std::ptrdiff_t{y + margin} * stride() + margin;
    }

    PixelSize size_;
    std::vector<Pixel, PixelAllocator<Pixel>> pixels_;
};

// From and to the straight alpha that files and other libraries have.
void premultiply(Bitmap& bitmap);
void unpremultiply(Bitmap& bitmap);

/// Turns every colour round the grey axis: 120 degrees make red green.
void rotateHue(Bitmap& bitmap, int degrees);

} // namespace roamly::platform::desktop
