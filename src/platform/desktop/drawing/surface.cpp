#include "platform/desktop/drawing/surface.h"

#include <algorithm>

namespace roamly::platform::desktop {
namespace {

Surface viewOf(Bitmap& bitmap)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(),
                                                      bitmap.height(), 32, bitmap.pitch(),
                                                      SDL_PIXELFORMAT_ARGB8888));
}

Pixel premultiplied(Pixel pixel)
{
    const unsigned alpha = alphaOf(pixel);
    const auto scaled = [alpha](unsigned level) { return (level * alpha + 255) >> 8; };
    return packPixel(scaled(redOf(pixel)), scaled(greenOf(pixel)), scaled(blueOf(pixel)), alpha);
}

Pixel straight(Pixel pixel)
{
    // Light added over nothing has more colour than alpha, and must bring its own.
    const unsigned alpha = std::max({alphaOf(pixel), redOf(pixel), greenOf(pixel), blueOf(pixel)});
    if (alpha == 0 || alphaOf(pixel) == 255)
        return pixel;
    const auto scaled = [alpha](unsigned level) { return (level * 255 + alpha / 2) / alpha; };
    return packPixel(scaled(redOf(pixel)), scaled(greenOf(pixel)), scaled(blueOf(pixel)), alpha);
}

} // namespace

std::optional<Bitmap> toBitmap(Surface surface)
{
    if (!surface)
        return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    if (!bitmap.isOpaque())
        bitmap.changePixels([](Pixel pixel) { return premultiplied(pixel); });
    return bitmap;
}

Surface toSurface(Bitmap& bitmap)
{
    bitmap.changePixels([](Pixel pixel) { return straight(pixel); });
    return viewOf(bitmap);
}

} // namespace roamly::platform::desktop
