/*
 * Draws a rounded, outlined box from the depth of each pixel's centre inside its edge. Only the
 * top left corner is computed pixel by pixel; it is mirrored to the right, its last column fills
 * the middle, and finished rows are copied down and mirrored to the bottom.
 */
#include "platform/desktop/drawing/roundedBox.h"

#include "platform/desktop/drawing/lanes.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

/// How far inside the box a point lies, given its distances from the nearest two sides.
double depthAt(double x, double y, double radius)
{
    if (x >= radius || y >= radius)
        return std::min(x, y);
    // Negative outside the arc. With a radius of 10, the point (4, 2) is 10 from the arc's centre,
    // so its depth is 0.
    return radius - std::sqrt((radius - x) * (radius - x) + (radius - y) * (radius - y));
}

Pixel colorAt(double depth, const RoundedBox& box)
{
    using namespace lanes;
    const auto coverage = [depth](double edge) {
        // Rises from 0 to 255 over one pixel centred on the edge.
        return Pair{} + static_cast<std::uint16_t>(std::clamp(depth - edge + 0.5, 0.0, 1.0) * 255);
    };
    const Pair fill = twice(box.fill);
    const Pair stroke = twice(box.stroke);
    // The three weights add up to `coverage(0)`, so they never exceed 255 together. Without a
    // stroke width both halves are 0.
    const Pair outerHalf = coverage(0) - coverage(box.strokeWidth / 2);
    const Pair innerHalf = coverage(box.strokeWidth / 2) - coverage(box.strokeWidth);
    const Pair sum =
        stroke * outerHalf + over(stroke, fill) * innerHalf + fill * coverage(box.strokeWidth);

    Pixel color = 0;
    // Adding 255 keeps full levels full: 255 * 255 + 255 is 65280, which shifts to 255.
    store<1>(&color, (sum + 255) >> 8);
    return color;
}

} // namespace

Bitmap rasterise(const RoundedBox& box)
{
    const double radius = std::min({box.radius, box.width / 2.0, box.height / 2.0});
    // Further in than this, one row or column is like the next.
    const int corner = static_cast<int>(std::ceil(std::max(radius, box.strokeWidth))) + 1;
    // Rounded up, so that an odd width has its middle column computed.
    const int cornerWidth = std::min(corner, (box.width + 1) / 2);

    Bitmap bitmap({box.width, box.height});
    for (int y = 0; y < (box.height + 1) / 2; ++y) {
        Pixel* row = bitmap.row(y);
        if (y < corner) {
            for (int x = 0; x < cornerWidth; ++x)
                row[x] = row[box.width - 1 - x] = colorAt(depthAt(x + 0.5, y + 0.5, radius), box);
            std::fill(row + cornerWidth - 1, row + box.width - cornerWidth + 1,
                      row[cornerWidth - 1]);
        } else {
            // `corner` is at least 1, so a finished row lies above.
            std::copy_n(bitmap.row(y - 1), box.width, row);
        }
        if (y != box.height - 1 - y)
            std::copy_n(row, box.width, bitmap.row(box.height - 1 - y));
    }
    return bitmap;
}

} // namespace roamly::platform::desktop
