/*
 * Paints the indoor backdrop pieces, such as walls, floors, furniture and hangings, each from one
 * Scenery's area, color and accent. The painters share one signature so that indoorPainters can
 * list them by name, and those that need no chance leave Random unnamed; here only tiles draws
 * from it. No painter keeps state between calls. Inside a painter the order of fills matters,
 * since later shapes cover the ends and seams of earlier ones. The table and the counter both
 * finish with drawWorktop for that reason.
 */
#include "bake/art/photoScenes/scenery.h"
#include "bake/kit/palette.h"

namespace roamly::bake {
namespace {

using platform::Random;

constexpr Shadow furnitureShadow{.blur = 8, .offset = {0, 5}, .color = palette::navy.faded(0.25)};
constexpr double worktopDepth = 20;

void stripes(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    canvas.fill(rectangle(area), piece.color);
    // Accent stripes 17 wide start every 34, which leaves equal stripes of the base color between
    // them.
    for (double x = area.left; x < area.right(); x += 34)
        canvas.fill(rectangle({x, area.top, 17, area.height}), piece.accent);
    // Painted last, so that this skirting covers the feet of the stripes.
    canvas.fill(rectangle({area.left, area.bottom() - 10, area.width, 10}), palette::cream);
}

void tiles(Canvas& canvas, const Scenery& piece, Random& random)
{
    constexpr Size tile{40, 20};
    const Rect& area = piece.area;
    // The accent goes down first and shows through as grout: each tile is inset by 0.8, which
    // leaves joints 1.6 wide.
    canvas.fill(rectangle(area), piece.accent);
    for (int row = 0; row * tile.height < area.height; ++row) {
        // Odd rows start 20 further left, half a tile, so the joints of neighbouring rows do not
        // line up.
        for (double x = area.left - row % 2 * tile.width / 2; x < area.right(); x += tile.width) {
            const Rect place{x, area.top + row * tile.height, tile.width, tile.height};
            canvas.fill(rectangle(inset(place, 0.8), 2),
                        lighter(piece.color, random.uniform(0, 0.25)));
        }
    }
}

/// A chequered floor or blanket, widening towards the viewer.
void checks(Canvas& canvas, const Scenery& piece, Random&)
{
    constexpr int columns = 14;
    constexpr int rows = 5;
    const Rect& area = piece.area;
    // Gives a corner of the grid, with row 0 at the back. The factor 1.0 keeps the divisions from
    // truncating to whole numbers. For an area 400 wide the back edge is 400 and the front edge
    // 500, so the floor reaches 50 past the area on either side.
    const auto corner = [&](int column, int row) {
        const double depth = 1.0 * row / rows;
        return Point{area.centre().x +
                         (1.0 * column / columns - 0.5) * area.width * (1 + depth * 0.25),
                     area.top + area.height * depth};
    };
    canvas.fill(polygon({corner(0, 0), corner(columns, 0), corner(columns, rows), corner(0, rows)}),
                piece.color);
    for (int row = 0; row < rows; ++row) {
        // Starting at column 0 or 1 by turns shifts the accent squares in each row, and the base
        // color shows between them.
        for (int column = row % 2; column < columns; column += 2)
            canvas.fill(polygon({corner(column, row), corner(column + 1, row),
                                 corner(column + 1, row + 1), corner(column, row + 1)}),
                        piece.accent);
    }
}

void boards(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    canvas.fill(rectangle(area), vertical(area, darker(piece.color, 0.1), piece.color));
    // The joints fan out from the middle towards the viewer. One that starts 100 right of the
    // centre ends 140 right of it, while one at the centre runs straight down.
    for (double x = area.left; x < area.right(); x += 28)
        canvas.stroke(line({x, area.top + 1}, {x + (x - area.centre().x) * 0.4, area.bottom()}),
                      piece.accent, 1.2);
    canvas.fill(rectangle({area.left, area.top, area.width, 3}), piece.accent);
}

void panel(Canvas& canvas, const Scenery& piece, Random&)
{
    canvas.outlined(rectangle(piece.area, 2),
                    vertical(piece.area, darker(piece.color, 0.08), piece.color), piece.accent, 4);
}

/// The panelled lower part of a wall.
void wainscot(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    canvas.fill(rectangle(area), vertical(area, piece.color, darker(piece.color, 0.1)));
    for (double x = area.left + 8; x < area.right(); x += 16)
        canvas.stroke(line({x, area.top}, {x, area.bottom()}), darker(piece.color, 0.12), 1);
    // The upper rail starts 2 above the area to cover the join with the wall, and the lower one
    // ends flush with the bottom. Both come after the grooves and hide their ends.
    for (const double y : {area.top - 2, area.bottom() - 6})
        canvas.fill(rectangle({area.left, y, area.width, 6}), piece.accent);
}

/// Daylight that slants in through a window out of sight.
void daylight(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    const double pane = area.width / 5;
    // Two beams slant down to the left. In an area from 0 to 500 a pane is 100, so the right beam
    // spans 400 to 500 at the top and 120 to 240 at the bottom: it widens slightly as it falls,
    // while its colour fades.
    for (const double x : {area.right() - pane, area.right() - 2.5 * pane})
        canvas.fill(polygon({{x, area.top},
                             {x + pane, area.top},
                             {x - 1.6 * pane, area.bottom()},
                             {x - 2.8 * pane, area.bottom()}}),
                    vertical(area, piece.color.faded(0.3), piece.accent.faded(0.04)));
}

void shelf(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    // The brackets hang 18 below the shelf and are painted first, so the shelf's shadow falls
    // across them.
    for (const double x : {area.left + 24, area.right() - 24})
        canvas.fill(path("M-4 0H4V10L0 18L-4 10z").moved({x, area.bottom()}), piece.accent);
    canvas.shadow(rectangle(area), furnitureShadow);
    canvas.fill(rectangle(area, 2), vertical(area, lighter(piece.color, 0.25), piece.color));
}

void rail(Canvas& canvas, const Scenery& piece, Random&)
{
    canvas.shadow(rectangle(piece.area), furnitureShadow);
    canvas.fill(rectangle(piece.area, 3), vertical(piece.area, piece.color, piece.accent));
}

// Shared by the table and the counter. It takes up the top 27 of the area: 20 for the surface seen
// at a slant and 7 for the front edge. Callers draw it last, so that it covers the tops of legs
// and doors.
void drawWorktop(Canvas& canvas, const Rect& area, Color color)
{
    const double front = area.top + worktopDepth;
    const Shape edge = rectangle({area.left, front, area.width, 7}, 2);
    canvas.shadow(edge, furnitureShadow);
    // The back is 14 shorter at each end, which gives the slant. The surface runs 1 under the
    // front edge so that no seam shows between the two.
    canvas.fill(polygon({{area.left + 14, area.top},
                         {area.right() - 14, area.top},
                         {area.right(), front + 1},
                         {area.left, front + 1}}),
                vertical(area.top, front, darker(color, 0.08), lighter(color, 0.2)));
    canvas.fill(edge, darker(color, 0.16));
}

void table(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    const double underside = area.top + worktopDepth;
    canvas.fill(ellipse({area.centre().x, area.bottom() - 8}, area.width / 2, 12),
                palette::navy.faded(0.13));
    // Each side gets a far leg and then a near one. On a table 200 wide the right hip is at 74
    // from the centre: the far leg goes from 54 to 58 and stops 20 above the bottom, the near one
    // from 74 to 82 and stops 5 above it. The far leg is also thinner and darker.
    for (const double side : {-1, 1}) {
        const Point hip{area.centre().x + side * (area.width / 2 - 26), underside};
        canvas.stroke(line(hip - Point{side * 20, 0}, {hip.x - side * 16, area.bottom() - 20}),
                      darker(piece.accent, 0.25), 6);
        canvas.stroke(line(hip, {hip.x + side * 8, area.bottom() - 5}), piece.accent, 8);
    }
    // The apron covers the tops of the legs, and the worktop's edge then covers the upper 7 of the
    // apron.
    canvas.fill(rectangle({area.left + 16, underside, area.width - 32, 17}), piece.accent);
    drawWorktop(canvas, area, piece.color);
}

void counter(Canvas& canvas, const Scenery& piece, Random&)
{
    constexpr int doors = 4;
    const Rect& area = piece.area;
    const Rect front{area.left + 6, area.top + worktopDepth, area.width - 12,
                     area.height - worktopDepth};
    canvas.shadow(rectangle(front), furnitureShadow);
    canvas.fill(rectangle(front, 2), piece.accent);
    for (int i = 0; i < doors; ++i) {
        // Doors start 7 down, just where the worktop's front edge ends. The inset of 8 then leaves
        // 16 between neighbouring panels.
        const Rect door{front.left + front.width * i / doors, front.top + 7, front.width / doors,
                        front.height - 8};
        canvas.outlined(rectangle(inset(door, 8), 2), lighter(piece.accent, 0.12),
                        darker(piece.accent, 0.15), 1.2);
    }
    drawWorktop(canvas, area, piece.color);
}

void awning(Canvas& canvas, const Scenery& piece, Random&)
{
    constexpr int stripeCount = 13;
    const Rect& area = piece.area;
    // The right post starts 18 in and is 6 wide, so both posts stand 12 from their end of the
    // awning.
    for (const double x : {area.left + 12, area.right() - 18})
        canvas.fill(rectangle({x, area.top, 6, area.height + 12}), rgb(0x8A5632));
    const double width = area.width / stripeCount;
    canvas.shadowed(furnitureShadow, [&] {
        for (int i = 0; i < stripeCount; ++i) {
            const Color color = i % 2 ? piece.accent : piece.color;
            // Each stripe is a capsule from one stripe width above the area's top to 50 below it,
            // and the round lower ends form the scalloped hem. With 13 stripes, an odd number,
            // both outer ones have the base color.
            canvas.fill(capsule({area.left + i * width, area.top - width, width, width + 50}),
                        vertical(area.top, area.top + 34, darker(color, 0.15), color));
        }
    });
}

void bunting(Canvas& canvas, const Scenery& piece, Random&)
{
    constexpr int pennants = 22;
    const Rect& area = piece.area;
    // The angle starts again at every eleventh knot, so 22 pennants hang in two swags, with knots
    // 0, 11 and 22 at the same height. Neighbouring pennants share a knot, which leaves no gap
    // along the string.
    const auto knot = [&](int i) {
        return Point{area.left + area.width * i / pennants,
                     area.top + polar(area.height * 0.4, 180.0 * (i % 11) / 11).y};
    };
    for (int i = 0; i < pennants; ++i) {
        const Point tip = (knot(i) + knot(i + 1)) * 0.5 + Point{0, area.height * 0.6};
        canvas.fill(polygon({knot(i), knot(i + 1), tip}), i % 2 ? piece.accent : piece.color);
    }
}

void curtains(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    // Only the height is fitted to the area; each drape stays 72 wide at the top however wide the
    // window is.
    const Shape drape = path("M0 0H72Q64 110 22 165Q38 205 40 250H0z").scaled(1, area.height / 250);
    for (const bool mirrored : {false, true}) {
        canvas.placed({.at = {mirrored ? area.right() : area.left, area.top}, .mirrored = mirrored},
                      [&] {
                          canvas.shadow(drape, furnitureShadow);
                          canvas.fill(drape, piece.color);
                          // The folds are the drape's own outline squeezed to a quarter, half and
                          // three quarters of its width, so they follow its curve.
                          for (const double share : {0.25, 0.5, 0.75})
                              canvas.stroke(drape.scaled(share, 1), piece.accent, 2.5);
                      });
    }
    // Swags 80 wide are set every 70, so neighbours overlap by 10. Painted last, they hide the
    // tops of both drapes.
    for (double x = area.left + 35; x < area.right(); x += 70)
        canvas.outlined(ellipse({x, area.top}, 40, 24), piece.color, palette::gold, 2);
}

} // namespace

// The painters are local to this file, so a new one can be reached from elsewhere only once it is
// listed here. The table is built on the first call and the same one is returned after that.
const Painters& indoorPainters()
{
    static const Painters painters{
        {"stripes", stripes},   {"tiles", tiles},       {"checks", checks},
        {"boards", boards},     {"panel", panel},       {"shelf", shelf},
        {"rail", rail},         {"table", table},       {"counter", counter},
        {"awning", awning},     {"bunting", bunting},   {"curtains", curtains},
        {"wainscot", wainscot}, {"daylight", daylight},
    };
    return painters;
}

} // namespace roamly::bake
