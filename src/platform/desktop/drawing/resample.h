// Scaling with a proper filter: too slow for every frame, right for a copy that is kept.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

namespace roamly::platform::desktop {

enum class Surroundings {
    /// Nothing beyond the area counts, so a sheet's frames do not bleed and edges stay solid.
    ignored,
    /// The area may reach beyond the bitmap, where everything is clear.
    clear,
};

/// An area of `source`, in its pixels, scaled to `size`.
Bitmap resample(const Bitmap& source, const Rect& area, PixelSize size, Surroundings surroundings);

} // namespace roamly::platform::desktop
