// Between bitmaps and SDL's surfaces.
#pragma once

#include "platform/desktop/drawing/bitmap.h"
#include "platform/desktop/owned.h"

#include <SDL_surface.h>

#include <optional>

namespace roamly::platform::desktop {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Nothing for no surface, or one that cannot be converted.
std::optional<Bitmap> toBitmap(Surface surface);
/// A view of the bitmap's own pixels, with their alpha no longer premultiplied.
Surface toSurface(Bitmap& bitmap);

} // namespace roamly::platform::desktop
