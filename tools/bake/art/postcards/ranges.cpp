// Every range is given as "y height": the level it stands on and how far it rises.
#include "bake/art/postcards/layers.h"

namespace roamly::bake::postcards {
namespace {

// What the summits, fills and gradients of one layer have in common. The colour is picked once,
// when the range is read, and then varied by lighting and fading.
struct Range {
    double y;
    double height;
    Color color;
};

/// One mountain of a range, and the half of it that the sun does not reach.
struct Summit {
    Shape whole;
    Shape shadow;
};

Range readRange(Easel& easel, Statement& statement, const std::string& paint)
{
    const auto [y, height] = statement.point();
    return {y, height, easel.pick(paint)};
}

/// Distant land fades into the haze that lies at its feet.
Paint fadingDown(const Easel& easel, const Range& range, Color color)
{
    const Color foot = easel.depth == Depth::far || easel.depth == Depth::middle
                           ? mix(color, easel.light.horizon, 0.38)
                           : darker(color, 0.14);
    // Spans the whole range instead of the single shape, so summits of different size and the
    // strip below them blend without a seam. A range at 100 that rises 80 fades between 90 and
    // 180.
    return vertical(range.y - 10, range.y + range.height, foot, color);
}

// The ridge must run from left to right: the outline goes on to the lower right corner and back
// along the bottom edge, 200 beyond the scene on both sides.
Shape closedBelow(Shape ridge)
{
    return ridge.lineTo({sceneSize.width + 200, 0}).lineTo({-200, 0}).close();
}

// Summits are made with the sun on the left, one unit high, around the origin.

Summit peak(Easel& easel)
{
    const auto about = [&](double x, double y) {
        return Point{x + easel.between(-0.07, 0.07), y + easel.between(-0.07, 0.07)};
    };
    const Point top = {0, 1};
    // Shoulder and notch are kept because both outlines use them; picking them twice would part
    // the shadow from the edge of the mountain.
    const Point shoulder = about(0.3, 0.7);
    const Point notch = about(0.48, 0.62);
    return {
        polygon({{-1.3, 0}, about(-0.6, 0.5), about(-0.3, 0.68), top, shoulder, notch, {1.3, 0}}),
        polygon({top,
                 shoulder,
                 notch,
                 {1.3, 0},
                 about(0.3, -0.1),
                 about(0.02, 0.3),
                 about(0.12, 0.52),
                 about(-0.02, 0.74)})};
}

// Takes an easel it does not need, since drawSummits expects every maker to have the same
// signature.
Summit dune(Easel& /*easel*/)
{
    return {path("M-3 0Q-1.2 .25 0 1Q1 .3 2.6 0Z"),
            path("M0 1Q1 .3 2.6 0L-.2 0C.9 .3 -.4 .55 0 1Z")};
}

Summit mesa(Easel& easel)
{
    // Half the width of the flat top. At 0.6 the top runs from -0.6 to 0.6, the foot reaches 1.3
    // either way, and the shadow begins at 0.3 along the top.
    const double top = easel.between(0.3, 0.9);
    const std::vector<Point> side = {{top, 1}, {top + 0.06, 0.5}, {top + 0.7, 0}};
    return {polygon({side[0], side[1], side[2], {-top - 0.7, 0}, {-top - 0.08, 0.48}, {-top, 1}}),
            polygon({side[0], side[1], side[2], {top * 0.7, 0}, {top * 0.5, 0.5}, {top * 0.5, 1}})};
}

Summit karst(Easel& /*easel*/)
{
    return {path("M-.55 0C-.25 .3 -.3 1 0 1C.26 1 .22 .35 .55 0Z"),
            path("M0 1C.26 1 .22 .35 .55 0L.18 0C.05 .4 .16 .8 0 1Z")};
}

// Encloses the part of a summit that is white: a zigzag around 0.52 and 0.66 of its height, closed
// at 1.1, above the highest point. The clip in drawSummit cuts the snow along it.
Shape snowLine(Easel& easel)
{
    Shape cap;
    for (int i = -5; i <= 5; ++i)
        cap.lineTo({i * 0.15, (i % 2 == 0 ? 0.52 : 0.66) + easel.between(-0.06, 0.06)});
    return cap.lineTo({1, 1.1}).lineTo({-1, 1.1}).close();
}

void drawSummit(Easel& easel, const Range& range, const Summit& summit, const Transform& place,
                bool snowy)
{
    Canvas& canvas = easel.canvas;
    const Shape whole = summit.whole.transformed(place);
    const Shape shadow = summit.shadow.transformed(place);
    canvas.fill(whole, fadingDown(easel, range, easel.lit(range.color)));
    canvas.fill(shadow, fadingDown(easel, range, easel.shaded(range.color)));
    if (!snowy)
        return;
    const Color snow = easel.pick("snow");
    // The snow line goes through the same transform as the summit, so it keeps its share of the
    // height at any size. Inside the clip the two shapes are simply painted again in snow colours.
    canvas.clipped(snowLine(easel).transformed(place), [&] {
        canvas.fill(whole, mix(easel.lit(snow), easel.light.tint, 0.6));
        canvas.fill(shadow, easel.shaded(snow));
    });
}

/// `spacing` is in hundredths of the range's height.
template <Summit (*makeSummit)(Easel&), int spacing, bool snowy = false>
void drawSummits(Easel& easel, Statement& statement, const std::string& paint)
{
    const Range range = readRange(easel, statement, paint);
    // For a height of 80 and a spacing of 95 the step is 76. The height must be above 0, as a step
    // of 0 would never carry x past the right edge.
    const double step = range.height * spacing / 100;
    std::vector<double> places;
    for (double x = easel.between(-step / 2, step / 2); x < sceneSize.width + step; x += step)
        places.push_back(x + easel.between(-step, step) / 5);
    // Without the shuffle each summit would overlap its left neighbour, and the range would look
    // like a row of tiles.
    easel.random.shuffle(places);

    for (const double x : places) {
        const double size = range.height * easel.between(0.62, 1);
        const Transform place = Transform::translation({x, range.y}) *
                                Transform::scaling(easel.sunIsLeft() ? size : -size, size);
        drawSummit(easel, range, makeSummit(easel), place, snowy);
    }
    // Comes after the summits to cover feet that dip below the base line. The extra 0.5 overlaps
    // them so that no thin gap shows.
    easel.canvas.fill(rectangle({0, 0, sceneSize.width, range.y + 0.5}),
                      fadingDown(easel, range, easel.lit(range.color)));
}

Shape rollingRidge(Easel& easel, double y, double height)
{
    std::vector<Point> ridge;
    bool high = easel.random.between(0, 1) == 0;
    // Crests and dips take turns, at 0.7 to 1 and 0.2 to 0.5 of the height. Starting well left of
    // the scene leaves room for drawTerraces, which moves the ridge to the right.
    for (double x = -150; x < sceneSize.width + 300; x += easel.between(100, 170), high = !high)
        ridge.push_back({x, y + height * (high ? easel.between(0.7, 1) : easel.between(0.2, 0.5))});
    return spline(ridge);
}

void drawHills(Easel& easel, Statement& statement, const std::string& paint)
{
    const Range range = readRange(easel, statement, paint);
    easel.canvas.fill(closedBelow(rollingRidge(easel, range.y, range.height)),
                      fadingDown(easel, range, easel.lit(range.color)));
}

void drawTerraces(Easel& easel, Statement& statement, const std::string& paint)
{
    const Range range = readRange(easel, statement, paint);
    const Shape ridge = rollingRidge(easel, range.y, range.height);
    double drop = 0;
    // Each step lies lower and covers the one before from its edge down, so the order must run
    // from the top. The drops widen towards the viewer: 0, 10.5, 22.5, 36. They end once even a
    // crest of full height would have sunk to the bottom edge.
    for (int step = 0; drop < range.y + range.height; drop += 9 + 1.5 * ++step) {
        const Shape edge = ridge.moved({step * 9.0, -drop});
        const Color crop = lighter(range.color, step % 2 == 0 ? 0 : 0.16);
        easel.canvas.fill(closedBelow(edge), easel.lit(crop));
        easel.canvas.stroke(edge, easel.shaded(darker(range.color, 0.15)), 2.5);
    }
}

void drawForest(Easel& easel, Statement& statement, const std::string& paint)
{
    const Range range = readRange(easel, statement, paint);
    const Paint leaves = fadingDown(easel, range, easel.lit(range.color));
    easel.canvas.fill(rectangle({0, 0, sceneSize.width, range.y + range.height * 0.3}), leaves);
    // Crowns stand 0.55 of the height apart but are at least 0.8 wide, so neighbours always
    // overlap. Sharing one gradient with the strip behind them, they merge into a single outline.
    for (double x = 0; x < sceneSize.width + 20; x += range.height * 0.55) {
        const double radius = range.height * easel.between(0.4, 0.6);
        const Point crown = {x, range.y + range.height * easel.between(0.1, 0.5)};
        easel.canvas.fill(circle(crown, radius), leaves);
    }
}

} // namespace

const Layers& rangeLayers()
{
    // The spacings go with the widths of the unit summits: a dune is 5.6 wide and repeats every
    // 2.8, a karst 1.1 and every 0.58. Peaks and crags share one maker and differ in spacing, snow
    // and default paint.
    static const Layers layers = {
        {"peaks", {drawSummits<peak, 95, true>, "slate"}},
        {"crags", {drawSummits<peak, 110>, "rock"}},
        {"dunes", {drawSummits<dune, 280>, "sand"}},
        {"mesas", {drawSummits<mesa, 240>, "rust"}},
        {"karst", {drawSummits<karst, 58>, "jungle"}},
        {"hills", {drawHills, "leaf"}},
        {"terraces", {drawTerraces, "lime"}},
        {"forest", {drawForest, "jungle"}},
    };
    return layers;
}

} // namespace roamly::bake::postcards
