#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <compare>

namespace roamly::platform::desktop {

/// A rectangle with rounded corners and an outline, measured in pixels to the outline's outer edge.
struct RoundedBox {
    int width = 0;
    int height = 0;
    double radius = 0;
    double strokeWidth = 0;
    Pixel fill = 0;
    Pixel stroke = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a comparison for a pointer.
    auto operator<=>(const RoundedBox&) const = default;
};

/// The box with anti-aliased edges. The fill reaches the middle of the outline.
Bitmap rasterise(const RoundedBox& box);

} // namespace roamly::platform::desktop
