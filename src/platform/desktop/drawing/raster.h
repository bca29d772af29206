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
        /// Whether all of `solid` is one colour, as the middle of a card is, which is then laid
        /// down without reading it.
        bool isSolidOneColour = false;
    };

    /// Bounds of the pixels that are not clear, by column, by row and along both diagonals: an
    /// octagon around them, for a picture that is drawn turned.
    struct Outline {
        int left = 0;
        int right = -1;
        int top = 0;
        int bottom = -1;
        /// Of column plus row.
        int leastSum = 0;
        int greatestSum = -1;
        /// Of column minus row.
        int leastDifference = 0;
        int greatestDifference = -1;
    };

    explicit Raster(Bitmap finished);

    Bitmap bitmap;
    std::vector<Row> rows;
    Outline outline;
    /// The graphics card's copy, made when it first paints the raster.
    std::shared_ptr<SDL_Texture> texture;
};

} // namespace roamly::platform::desktop
