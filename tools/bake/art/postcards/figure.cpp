/*
 * A statement's words and numbers become a Figure here: an outline, an anchor and, where needed, a
 * lit side or a line width. The first word chooses a reader, which takes the numbers that follow
 * in their written order. Most solids start as a profile, the right-hand edge from the foot up,
 * which is mirrored to give the whole outline. Flat figures have no lit side, and a line width
 * above zero marks those that are stroked.
 */
#include "bake/art/postcards/figure.h"

#include <map>

namespace roamly::bake::postcards {
namespace {

using Points = std::vector<Point>;

constexpr int curveSteps = 14;
/// How far light reaches round the far half of a solid.
constexpr double lightReach = 0.38;

// A quadratic curve from the last point, so the list must not be empty. Steps start at 1 because
// that point is already there, and the last one lands exactly on `to`. From (0, 0) by way of (1,
// 2) to (2, 0), step 7 gives (1, 1).
void appendCurve(Points& points, Point bend, Point to)
{
    // A copy, since `push_back` may move the points in memory.
    const Point from = points.back();
    for (int step = 1; step <= curveSteps; ++step) {
        const double t = 1.0 * step / curveSteps;
        points.push_back(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t));
    }
}

/// Corners as "x y", and curves as "q bendX bendY x y".
Points readPoints(Statement& statement)
{
    Points points = {statement.point()};
    for (;;) {
        if (statement.accept("q")) {
            // Read in a statement of its own: the order in which arguments are evaluated isn't
            // fixed, and the bend comes first in the text.
            const Point bend = statement.point();
            appendCurve(points, bend, statement.point());
        } else if (statement.atNumber()) {
            // Every number in sight is taken as part of a point, so no single number can follow a
            // list of points.
            points.push_back(statement.point());
        } else {
            return points;
        }
    }
}

/// Both sides of a profile, whose x are radii; the right side is narrowed by `rightShare`.
Shape turned(const Points& profile, Point base, double rightShare = 1)
{
    // Up the right side and back down the left. A box of radius 5 and height 10 with a share of
    // 0.38 has its right edge at 1.9 and its left at -5.
    Points points;
    for (const Point point : profile)
        points.push_back(base + Point{point.x * rightShare, point.y});
    for (auto point = profile.rbegin(); point != profile.rend(); ++point)
        points.push_back(base + Point{-point->x, point->y});
    return polygon(points);
}

// The lit side is the full left half and a part of the right one. The base lies on the axis and
// becomes the anchor about which the figure is turned to the sun.
Figure solid(const Points& profile, Point base)
{
    return {turned(profile, base), turned(profile, base, lightReach), base};
}

// An empty lit side is what tells drawFigure to fill the outline in a single colour.
Figure flat(Figure figure)
{
    figure.litSide = {};
    return figure;
}

Points arcPoints(Point centre, double radiusX, double radiusY, double from)
{
    Points points;
    // The step is exact in binary, so the arc ends precisely at the top when `from` is a multiple
    // of 7.5: 13 points from 0, 25 from -90.
    for (double degrees = from; degrees <= 90; degrees += 7.5)
        points.push_back(centre + Point{polar(radiusX, degrees).x, polar(radiusY, degrees).y});
    return points;
}

// Each of these is the profile of a solid of radius r and height h.

Points boxProfile(double r, double h)
{
    return {{r, 0}, {r, h}};
}

Points spireProfile(double r, double h)
{
    return {{r, 0}, {0, h}};
}

Points domeProfile(double r, double h)
{
    return arcPoints({}, r, h, 0);
}

Points archProfile(double r, double h)
{
    // The round top takes up the last r of the height, so h should be at least r. With r 3 and h
    // 10, the sides are straight up to 7.
    Points points = arcPoints({0, h - r}, r, r, 0);
    points.insert(points.begin(), {r, 0});
    return points;
}

Points lancetProfile(double r, double h)
{
    // The straight sides end 1.5 r below the tip, so h should be at least that much.
    Points points = {{r, 0}, {r, h - 1.5 * r}};
    appendCurve(points, {r, h - 0.6 * r}, {0, h});
    return points;
}

Points onionProfile(double r, double h)
{
    // The bend at 1.35 r lies outside the curve, which itself bulges to about 0.99 r. The onion is
    // thus about as wide as its size says.
    Points points = {{0.7 * r, 0}};
    appendCurve(points, {1.35 * r, 0.4 * h}, {0.55 * r, 0.68 * h});
    appendCurve(points, {0.08 * r, 0.83 * h}, {0, h});
    return points;
}

template <Points (*profile)(double, double)>
Figure readSolid(Statement& statement)
{
    const Point base = statement.point();
    const Point size = statement.point();
    // The text gives the full width, while profiles work with radii.
    return solid(profile(size.x / 2, size.y), base);
}

template <Points (*profile)(double, double)>
Figure readFlat(Statement& statement)
{
    return flat(readSolid<profile>(statement));
}

Figure readTaper(Statement& statement)
{
    const Point base = statement.point();
    const Point size = statement.point();
    // The last number is the width at the top: "0 0 10 20 4" narrows from radius 5 to 2 over a
    // height of 20.
    return solid({{size.x / 2, 0}, {statement.number() / 2, size.y}}, base);
}

Figure readEave(Statement& statement)
{
    const Point base = statement.point();
    const auto [width, height] = statement.point();
    const double ridge = statement.number() / 2;
    const double tip = width / 2;
    const double lift = width * 0.06;
    // The underside starts at 0.7 of the half width and sweeps up to a raised tip, from where the
    // roof curves in to the ridge. For a width of 100, these are 35 at the foot and a tip at 50,
    // lifted by 6.
    Points profile = {{0.7 * tip, 0}};
    appendCurve(profile, {0.92 * tip, 0}, {tip, lift});
    appendCurve(profile, {ridge + 0.3 * (tip - ridge), lift}, {ridge, height});
    return solid(profile, base);
}

Figure readLathe(Statement& statement)
{
    // Only the x of the axis is given. The profile's heights count from zero, and its x are
    // distances from the axis.
    const Point base = {statement.number(), 0};
    return solid(readPoints(statement), base);
}

Figure readBall(Statement& statement)
{
    const Point centre = statement.point();
    const double radius = statement.number();
    // The arc runs from the lowest point to the highest, so the anchor is the centre and not the
    // foot.
    return solid(arcPoints({}, radius, radius, -90), centre);
}

Figure readDisc(Statement& statement)
{
    const Point centre = statement.point();
    return {.outline = circle(centre, statement.number()), .anchor = centre};
}

Figure readRing(Statement& statement)
{
    Figure ring = readDisc(statement);
    ring.lineWidth = statement.number();
    return ring;
}

Figure readOval(Statement& statement)
{
    const Point centre = statement.point();
    const Point radii = statement.point();
    return {.outline = ellipse(centre, radii.x, radii.y), .anchor = centre};
}

template <Shape (*join)(const Points&)>
Figure readJoined(Statement& statement)
{
    const Points points = readPoints(statement);
    // There is always a first point to anchor to, since readPoints begins by reading one.
    return {.outline = join(points), .anchor = points.front()};
}

Figure readLine(Statement& statement)
{
    // The width has to come before the points, which would otherwise swallow it.
    const double width = statement.number();
    Figure figure = readJoined<polyline>(statement);
    figure.lineWidth = width;
    return figure;
}

const std::map<std::string, Figure (*)(Statement&)> readers = {
    {"box", readSolid<boxProfile>},
    {"spire", readSolid<spireProfile>},
    {"dome", readSolid<domeProfile>},
    {"onion", readSolid<onionProfile>},
    {"taper", readTaper},
    {"eave", readEave},
    {"lathe", readLathe},
    {"ball", readBall},
    {"pane", readFlat<boxProfile>},
    {"arch", readFlat<archProfile>},
    {"lancet", readFlat<lancetProfile>},
    {"disc", readDisc},
    {"ring", readRing},
    {"oval", readOval},
    {"poly", readJoined<polygon>},
    {"blob", readJoined<blob>},
    {"line", readLine},
};

} // namespace

Figure readFigure(Statement& statement)
{
    return statement.choose(readers)(statement);
}

} // namespace roamly::bake::postcards
