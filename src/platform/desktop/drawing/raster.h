#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <algorithm>
#include <memory>

struct SDL_Texture;

namespace roamly::platform::desktop {

/// A stretch of a row, from its first column to the one after its last.
struct Run {
    int begin = 0;
    int end = 0;

    int length() const { return end - begin; }
    Run within(Run outer) const
    {
        return {std::clamp(begin, outer.begin, outer.end), std::clamp(end, outer.begin, outer.end)};
    }
};

/// A finished bitmap, ready to be painted any number of times.
struct Raster {
    /// Most of a large picture is either clear or opaque, and neither needs blending.
    struct Row {
        /// Everything outside it is clear.
        Run visible;
        /// Lies within `visible`, and everything in it is opaque.
        Run solid;
    };

    explicit Raster(Bitmap finished);

    Bitmap bitmap;
    std::vector<Row> rows;
    /// The graphics card's copy, made when it first paints the raster.
    std::shared_ptr<SDL_Texture> texture;
};

} // namespace roamly::platform::desktop
