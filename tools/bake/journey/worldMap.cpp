/*
 * Builds the world's land from a coastline shapefile and paints a framed map with it. landShape
 * filters the islands and joins their projected outlines into one shape. drawWorldMap lays sea,
 * grid, land and compass rose over one another inside a rounded clip, then strokes the border on
 * top. One projection places both the grid and the land, so the two stay aligned.
 */
#include "bake/journey/worldMap.h"

#include "bake/kit/palette.h"

#include <shapefil.h>

#include <stdexcept>

namespace roamly::bake {
namespace {

constexpr auto coastlineFile = "/usr/share/cartopy/data/shapefiles/gshhs/c/GSHHS_c_L1.shp";
/// In square degrees of the box around it.
constexpr double smallestIsland = 0.45;
constexpr double antarcticCoast = -60;

constexpr Color shallowSea = rgb(0xC9E8EC);
constexpr Color deepSea = rgb(0x9FD2E0);
constexpr Color northernLand = rgb(0xCFE0AE);
constexpr Color warmLand = rgb(0xF8DE9C);
constexpr Color coast = rgb(0x6FA9B4);
constexpr double cornerRadius = 14;

bool isWorthDrawing(const SHPObject& island)
{
    const double size = (island.dfXMax - island.dfXMin) * (island.dfYMax - island.dfYMin);
    return size >= smallestIsland && island.dfYMax > antarcticCoast;
}

Shape outlineOf(const SHPObject& island, const Projection& projection)
{
    // The tip of Siberia and its islands lie beyond the date line, but belong beside Asia.
    const double turn = island.dfXMin <= -179.9 ? 360 : 0;
    std::vector<Point> points;
    points.reserve(island.nVertices);
    // The file holds longitude as x and latitude as y, the reverse of GlobePoint's order. With the
    // turn, a longitude of -175 becomes 185.
    for (int i = 0; i < island.nVertices; ++i)
        points.push_back(projection({island.padfY[i], island.padfX[i] + turn}));
    return polygon(points);
}

Shape graticule(const Rect& area, const Projection& projection)
{
    Shape lines;
    // In a Mercator projection x depends on longitude alone and y on latitude alone, so one
    // projected point fixes a whole line.
    for (double longitude = -180; longitude <= 180; longitude += 30) {
        const double x = projection({0, longitude}).x;
        lines += line({x, area.top}, {x, area.bottom()});
    }
    for (double latitude = -60; latitude <= 75; latitude += 15) {
        const double y = projection({latitude, 0}).y;
        lines += line({area.left, y}, {area.right(), y});
    }
    return lines;
}

void drawCompassRose(Canvas& canvas, Point centre)
{
    canvas.stroke(circle(centre, 13), coast, 1);
    canvas.fill(star({}, 13, 4, 0.3).rotated(45).moved(centre), palette::cream);
    canvas.fill(star(centre, 21, 4, 0.22), coast);
    canvas.fill(circle(centre, 2), palette::cream);
}

void drawLand(Canvas& canvas, const Rect& area, const Projection& projection)
{
    const Shape land = landShape(projection);
    const Paint climates =
        linear({0, area.top}, {0, area.bottom()},
               {{0, palette::cream}, {0.3, northernLand}, {0.5, warmLand}, {0.85, northernLand}});
    // The inner half of this pale stroke is painted over by the land, which leaves a halo about 3
    // units wide on the sea.
    canvas.stroke(land, palette::white.faded(0.35), 6);
    canvas.outlined(land, climates, coast, 0.7);
}

} // namespace

Shape landShape(const Projection& projection)
{
    const std::unique_ptr<SHPInfo, decltype(&SHPClose)> file(SHPOpen(coastlineFile, "rb"),
                                                             SHPClose);
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + coastlineFile);

    Shape land;
    for (int i = 0; i < file->nRecords; ++i) {
        const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> island(
            SHPReadObject(file.get(), i), SHPDestroyObject);
        // A record that cannot be read is skipped.
        if (island && isWorthDrawing(*island))
            land += outlineOf(*island, projection);
    }
    return land;
}

void drawWorldMap(Canvas& canvas, const Rect& area, const Projection& projection)
{
    const Shape frame = rectangle(inset(area, 1), cornerRadius);
    canvas.clipped(frame, [&] {
        canvas.fill(radial(area.centre(), area.width * 0.6, shallowSea, deepSea));
        canvas.stroke(graticule(area, projection), palette::white.faded(0.55), 0.7);
        drawLand(canvas, area, projection);
        drawCompassRose(canvas, {area.left + 38, area.bottom() - 38});
    });
    // Stroked outside the clip, which would cut off the outer half of the navy line. Navy covers
    // the outermost 2 units and cream units 2 to 6, so they meet without a gap.
    canvas.stroke(rectangle(inset(area, 4), cornerRadius - 3), palette::cream, 4);
    canvas.stroke(frame, palette::navy, 2);
}

} // namespace roamly::bake
