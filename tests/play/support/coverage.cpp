/*
 * Finds where one picture shows beside another by reading the alpha of both at the same points of
 * the stage. pictureOf pairs a picture's box on the screen with its decoded file, and
 * pointsShowingBeside samples the two.
 */
#include "play/support/coverage.h"

#include "platform/desktop/drawing/imageFormats.h"

#include <algorithm>
#include <cmath>

namespace roamly::play {
namespace {

using platform::desktop::Bitmap;

/// Most of the way, since an edge is mixed with what lies under it.
constexpr unsigned hidesFrom = 192;

struct Picture {
    Rect box;
    Bitmap pixels;

    unsigned alphaAt(Point point) const
    {
        if (!box.contains(point))
            return 0;
        const auto at = [](double fraction, int side) {
            // A point on the far edge has the fraction 1, which would give an index one past the
            // end. Inside, 0.25 of a 400 pixel side is pixel 100.
            return std::min(static_cast<int>(fraction * side), side - 1);
        };
        const int x = at((point.x - box.left) / box.width, pixels.width());
        const int y = at((point.y - box.top) / box.height, pixels.height());
        return platform::desktop::alphaOf(pixels.row(y)[x]);
    }
};

Picture pictureOf(Player& player, std::string_view name)
{
    // Throws if the picture is not on the screen, so a test cannot pass by comparing nothing.
    const engine::Sighting sighting = player.find(name).value();
    const auto bytes = player.game().platform.files.read(sighting.name).value();
    return {sighting.box, platform::desktop::decodeImage(bytes).value()};
}

} // namespace

std::vector<Point> pointsShowingBeside(Player& player, std::string_view front,
                                       std::string_view behind, double top, double bottom,
                                       double faintest)
{
    // Brings the fraction to the 0 to 255 scale of alphaAt: 0.25 * 255 = 63.75 becomes 64.
    const auto showsFrom = static_cast<unsigned>(std::lround(faintest * 255));
    const Picture hiding = pictureOf(player, front);
    const Picture hidden = pictureOf(player, behind);
    const Rect screen = player.game().stage().visibleArea();
    std::vector<Point> showing;
    // Samples the middle of each unit, so rows from 100 to 102 are read at 100.5 and 101.5.
    for (double y = std::max(top, screen.top) + 0.5; y < std::min(bottom, screen.bottom()); ++y) {
        for (double x = std::floor(screen.left) + 0.5; x < screen.right(); ++x) {
            const Point point{x, y};
            if (hidden.alphaAt(point) >= showsFrom && hiding.alphaAt(point) < hidesFrom)
                showing.push_back(point);
        }
    }
    return showing;
}

} // namespace roamly::play
