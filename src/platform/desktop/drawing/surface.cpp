/*
 * Converts between SDL's straight alpha and the premultiplied alpha of bitmaps, using a surface
 * that shares the bitmap's memory.
 */
#include "platform/desktop/drawing/surface.h"

namespace roamly::platform::desktop {
namespace {

Surface viewOf(Bitmap& bitmap)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(),
                                                      bitmap.height(), 32, bitmap.pitch(),
                                                      SDL_PIXELFORMAT_ARGB8888));
}

} // namespace

std::optional<Bitmap> toBitmap(Surface surface)
{
    if (!surface)
        return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    // With blending on, SDL would scale the colours by alpha while copying, and premultiply would
    // scale them again.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    premultiply(bitmap);
    return bitmap;
}

Surface toSurface(Bitmap& bitmap)
{
    // This changes the caller's bitmap in place, and the bitmap must outlive the surface.
    unpremultiply(bitmap);
    return viewOf(bitmap);
}

} // namespace roamly::platform::desktop
