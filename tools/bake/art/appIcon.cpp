// The game's icon: a corner of a board on ticket stock, with a plane climbing out of a found word.
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"

#include <array>

namespace roamly::bake {
namespace {

using namespace palette;

// drawBoard indexes this as rows[row][column] with both running from 0 to 2, so it needs three
// strings of at least three letters each.
constexpr std::array<std::string_view, 3> rows{"ROA", "FLY", "MQE"};
// An index into rows: 1 selects "FLY", and the highlight follows it to another row without further
// changes.
constexpr int foundRow = 1;
constexpr double tile = 22;
constexpr double gap = 3;

// The middle tile, column 1 of row 1, has its centre at the origin. The pitch is 22 + 3 = 25, so
// column 0 lies at x = -25 and column 2 at x = 25. Because the board is built round the origin,
// drawAppIcon can tilt it about its own middle.
Point tileCentre(int column, int row)
{
    return {(column - 1) * (tile + gap), (row - 1) * (tile + gap)};
}

void drawSky(Canvas& canvas, const Rect& area)
{
    canvas.fill(vertical(area, darker(blue, 0.15), lighter(sky, 0.3)));
    drawSunburst(canvas, {34, -36}, 130, white.faded(0.28), 14);
    drawCloud(canvas, {-44, 70}, 80, 1, white.faded(0.9));
    drawCloud(canvas, {48, 72}, 74, 2, white.faded(0.9));
}

void drawBoard(Canvas& canvas)
{
    const Rect card = box(0, 0, 3 * tile + 2 * gap + 12, 3 * tile + 2 * gap + 12);
    canvas.shadow(rectangle(card, 8), {.blur = 4, .offset = {0, 3}});
    canvas.fill(rectangle(card, 8), vertical(card, cream, sand));

    const Point left = tileCentre(0, foundRow);
    const Point right = tileCentre(2, foundRow);
    const double width = right.x - left.x + tile;
    // The highlight is 50 + 22 + 2 = 74 wide, one unit past the outer tiles at either end. It has
    // to come before the letters, which would otherwise be tinted by it.
    canvas.fill(capsule(box(0, left.y, width + 2, tile - 1)), berry.faded(0.5));

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::string letter(1, rows[row][column]);
            drawText(canvas, letter, tileCentre(column, row),
                     {.font = Font::displayHeavy, .size = 17, .color = navy});
        }
    }
}

void drawPlane(Canvas& canvas)
{
    canvas.shadowed({.blur = 3, .offset = {0, 3}}, [&] {
        canvas.fill(planeShape({34, -38}, 42, -48), white);
    });
}

void drawAppIcon(Canvas& canvas)
{
    const Rect area = inset(canvas.bounds(), 2);
    canvas.clipped(rectangle(area, 27), [&] {
        drawSky(canvas, area);
        canvas.placed({.at = {-10, 12}, .rotation = -7}, [&] { drawBoard(canvas); });
        drawPlane(canvas);
    });
}

} // namespace

void bakeAppIcon(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/appIcon.png", {128, 128}, drawAppIcon);
}

} // namespace roamly::bake
