/*
 * Draws an app's icon in a frame of 100 by 100 units around the origin, which drawAppTile scales
 * to the requested area. The table apps ties a key to a name, a background colour and the function
 * that draws the emblem; a new app needs a row there and such a function. Emblems are painted over
 * the background and before the name.
 */
#include "bake/pictures/appTiles.h"

#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/palette.h"

#include <algorithm>
#include <stdexcept>

namespace roamly::bake {
namespace {

using namespace palette;

void drawLetterTile(Canvas& canvas, const Placement& place, const char* letter, Color color)
{
    canvas.placed(place, [&] {
        const Shape tile = rectangle(box(0, 0, 36, 36), 7);
        canvas.shadow(tile, {.blur = 3, .offset = {0, 2}});
        canvas.fill(tile, color);
        drawText(canvas, letter, {}, {.font = Font::displayHeavy, .size = 29});
    });
}

void drawTiles(Canvas& canvas)
{
    drawLetterTile(canvas, {{-27, -8}, 0.75, -16}, "A", cream);
    drawLetterTile(canvas, {{27, -8}, 0.75, 16}, "Z", cream);
    // Last, because it overlaps its neighbours: it is 36 * 1.15 = 41.4 wide and reaches past x =
    // 20, while the right one, 27 wide, begins near 13.5.
    drawLetterTile(canvas, {{0, -16}, 1.15}, "Q", gold);
}

void drawImp(Canvas& canvas)
{
    const Shape horn = path("M8-32L25-43L22-22Z");
    canvas.fill(horn + horn.mirrored(), cream);
    canvas.fill(ellipse({0, -12}, 30, 25), gold);
    for (const double x : {-11, 11}) {
        canvas.fill(circle({x, -18}, 7.5), white);
        canvas.fill(circle({x + 2, -17}, 3.6), navy);
    }
    canvas.fill(path("M-16-4Q2 0 18-7Q14 9 0 8Q-12 7-16-4Z"), navy);
    canvas.fill(path("M4-3L11-4.5L8 3Z"), white);
}

void drawHive(Canvas& canvas)
{
    const std::pair<Point, const char*> cells[] = {
        {{-16, -27}, "B"}, {{16, -27}, "R"}, {{0, 0}, "M"}};
    for (const auto& [centre, letter] : cells) {
        // An inner ratio of 0.866, the cosine of 30 degrees, puts a six-pointed star's inner
        // points on the lines between its tips, which makes a hexagon.
        canvas.outlined(star(centre, 16, 6, 0.866), gold, cream, 1.5);
        drawText(canvas, letter, centre, {.font = Font::displayHeavy, .size = 20});
    }
}

void drawGreatHive(Canvas& canvas)
{
    drawHive(canvas);
    drawStar(canvas, {-32, 2}, 11);
    drawStar(canvas, {32, 2}, 11);
}

struct App {
    std::string_view key;
    const char* name;
    Color color;
    void (*drawEmblem)(Canvas&);
};

constexpr App apps[] = {
    {"qngl", "Quangleo", teal, drawTiles},
    {"snk", "Snarkle", purple, drawImp},
    {"brm", "Bramblet", green, drawHive},
    {"brmx", "Bramblet Max", berry, drawGreatHive},
};

} // namespace

void drawAppTile(Canvas& canvas, std::string_view key, const Rect& area)
{
    const auto* app = std::ranges::find(apps, key, &App::key);
    if (app == std::end(apps))
        throw std::runtime_error("No icon for the app " + std::string(key));

    // Width alone sets the scale, so an area 200 wide doubles the drawing.
    canvas.placed({.at = area.centre(), .scale = area.width / 100}, [&] {
        canvas.clipped(rectangle(box(0, 0, 100, 100), 22), [&] {
            canvas.fill(vertical(-50, 50, lighter(app->color, 0.15), darker(app->color, 0.2)));
            drawSunburst(canvas, {0, -12}, 90, white.faded(0.3), 12);
            // Ends at 51, past the tile's edge at 50, and the clip rounds its lower corners.
            canvas.fill(rectangle({-50, 21, 100, 30}), navy.faded(0.6));
        });
        app->drawEmblem(canvas);
        drawText(canvas, app->name, {0, 34}, {.size = 19, .color = cream, .maxWidth = 84});
    });
}

} // namespace roamly::bake
