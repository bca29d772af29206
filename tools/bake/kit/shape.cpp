/*
 * Builds outlines as lists of steps and reduces arcs, quadratic bends and splines to cubic curves,
 * so that whatever reads the steps has just four verbs to handle. The free functions chain the
 * building methods, which change the shape in place and return it. Transforms work on a copy and
 * map its points, control points included.
 */
#include "bake/kit/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace roamly::bake {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// The cubic Bézier formula: t = 0 gives `from` and t = 1 gives the step's end. Halfway, the four
// points weigh 1/8, 3/8, 3/8 and 1/8.
Point alongCurve(Point from, const Shape::Step& curve, double t)
{
    const double s = 1 - t;
    return from * (s * s * s) + curve.bendA * (3 * s * s * t) + curve.bendB * (3 * s * t * t) +
           curve.to * (t * t * t);
}

/// A Catmull-Rom curve through all but the first and the last of the points.
Shape curveThroughInner(const std::vector<Point>& points)
{
    Shape shape;
    shape.moveTo(points.at(1));
    // The first and last points only steer the curve. Each handle is a sixth of the line between a
    // point's two neighbours, so the pieces on either side of a point share a direction and join
    // without a corner. Adding 2 to `i`, not taking it from the size, keeps the unsigned sum from
    // wrapping.
    for (std::size_t i = 1; i + 2 < points.size(); ++i) {
        shape.curveTo(points[i] + (points[i + 1] - points[i - 1]) * (1.0 / 6),
                      points[i + 1] - (points[i + 2] - points[i]) * (1.0 / 6), points[i + 1]);
    }
    return shape;
}

} // namespace

Shape& Shape::moveTo(Point to)
{
    steps_.push_back({Verb::move, to});
    return *this;
}

Shape& Shape::lineTo(Point to)
{
    // A closed outline counts as finished, so the next line begins a new one.
    const bool isStart = steps_.empty() || steps_.back().verb == Verb::close;
    steps_.push_back({isStart ? Verb::move : Verb::line, to});
    return *this;
}

Shape& Shape::curveTo(Point bendA, Point bendB, Point to)
{
    steps_.push_back({Verb::curve, to, bendA, bendB});
    return *this;
}

Shape& Shape::quadTo(Point bend, Point to)
{
    const Point from = steps_.empty() ? bend : steps_.back().to;
    // A quadratic bend becomes a cubic one exactly when each handle goes two thirds of the way
    // from its end to the bend.
    return curveTo(from + (bend - from) * (2.0 / 3), to + (bend - to) * (2.0 / 3), to);
}

Shape& Shape::arcTo(Point centre, double radius, double from, double to)
{
    // Each piece spans at most 90 degrees, which a cubic follows closely: 0 to 360 takes four
    // pieces. Equal angles still make one, so the division below is never by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    // The handle length that fits a circular arc, about 0.552 of the radius for a quarter turn. An
    // anticlockwise sweep makes it negative, which turns the handles round without a separate
    // case.
    const double handle = radius * 4 / 3 * std::tan(sweep * radiansPerDegree / 4);
    lineTo(centre + polar(radius, from));
    for (int piece = 0; piece < pieces; ++piece) {
        const double start = from + piece * sweep;
        const Point end = centre + polar(radius, start + sweep);
        curveTo(centre + polar(radius, start) + polar(handle, start + 90),
                end - polar(handle, start + sweep + 90), end);
    }
    return *this;
}

Shape& Shape::close()
{
    // The step repeats the last point, so bounds() can read its `to` like that of the other steps.
    // An empty shape stays empty.
    if (!steps_.empty())
        steps_.push_back({Verb::close, steps_.back().to});
    return *this;
}

Shape& Shape::operator+=(const Shape& other)
{
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    hasHoles_ |= other.hasHoles_;
    return *this;
}

Shape Shape::transformed(const Transform& transform) const
{
    Shape result = *this;
    for (Step& step : result.steps_)
        step = {step.verb, transform(step.to), transform(step.bendA), transform(step.bendB)};
    return result;
}

Shape Shape::moved(Point by) const
{
    return transformed(Transform::translation(by));
}

Shape Shape::scaled(double x, double y) const
{
    return transformed(Transform::scaling(x, y));
}

Shape Shape::rotated(double degrees) const
{
    return transformed(Transform::rotation(degrees));
}

Shape Shape::fitted(const Rect& area) const
{
    const Rect own = bounds();
    const double factor = std::min(area.width / own.width, area.height / own.height);
    // Scaling about the origin also moves the shape's centre, so the shift starts from the scaled
    // centre. With a factor of 5, a centre at (5, 10) has gone to (25, 50). The shape needs some
    // width and height, as both are divided by.
    return scaled(factor).moved(area.centre() - own.centre() * factor);
}

Shape Shape::minus(const Shape& holes) const
{
    // Nothing is cut here: the holes are added as further outlines, and the flag tells whoever
    // paints the shape to leave them open.
    Shape result = *this + holes;
    result.hasHoles_ = true;
    return result;
}

Rect Shape::bounds() const
{
    if (steps_.empty())
        return {};
    // Curves are measured at seven points between their ends, so a bulge between two samples can
    // stick out slightly. An unrotated circle is exact, because its quarter arcs end at its
    // extremes.
    constexpr int samplesPerCurve = 8;
    Point low = steps_.front().to;
    Point high = low;
    Point previous = low;
    const auto include = [&](Point point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    for (const Step& step : steps_) {
        for (int i = 1; step.verb == Verb::curve && i < samplesPerCurve; ++i)
            include(alongCurve(previous, step, static_cast<double>(i) / samplesPerCurve));
        include(previous = step.to);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Point polar(double radius, double degrees)
{
    return Point{std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)} *
           radius;
}

Shape rectangle(const Rect& area, double cornerRadius)
{
    // Held to half the shorter side, so that the corner arcs cannot overlap, and to no less than
    // 0. An area of 100 by 40 with a radius of 30 gets 20.
    const double radius = std::max(0.0, std::min({cornerRadius, area.width / 2, area.height / 2}));
    const Rect inner = inset(area, radius);
    const std::vector<Point> corners{{inner.left, inner.top},
                                     {inner.right(), inner.top},
                                     {inner.right(), inner.bottom()},
                                     {inner.left, inner.bottom()}};
    if (radius == 0)
        return polygon(corners);
    Shape shape;
    for (int i = 0; i < 4; ++i)
        shape.arcTo(corners[i], radius, 180 + 90 * i, 270 + 90 * i);
    return shape.close();
}

Shape capsule(const Rect& area)
{
    // The clamp in rectangle() brings this down to half the shorter side, which makes the short
    // ends half circles.
    return rectangle(area, std::numeric_limits<double>::max());
}

Shape circle(Point centre, double radius)
{
    return arc(centre, radius, 0, 360).close();
}

Shape ellipse(Point centre, double radiusX, double radiusY)
{
    // Scaled before it is moved, since scaling is about the origin and would shift the centre too.
    return circle({}, 1).scaled(radiusX, radiusY).moved(centre);
}

Shape arc(Point centre, double radius, double from, double to)
{
    return Shape().arcTo(centre, radius, from, to);
}

Shape line(Point from, Point to)
{
    return Shape().moveTo(from).lineTo(to);
}

Shape polyline(const std::vector<Point>& points)
{
    Shape shape;
    for (const Point point : points)
        shape.lineTo(point);
    return shape;
}

Shape polygon(const std::vector<Point>& points)
{
    return polyline(points).close();
}

Shape spline(const std::vector<Point>& points)
{
    // Doubling the end points makes them inner points, so the curve reaches them. An empty list
    // throws.
    std::vector<Point> padded{points.at(0)};
    padded.insert(padded.end(), points.begin(), points.end());
    padded.push_back(points.back());
    return curveThroughInner(padded);
}

Shape hillside(const std::vector<Point>& crest, double bottom)
{
    return spline(crest).lineTo({crest.back().x, bottom}).lineTo({crest.front().x, bottom}).close();
}

Shape blob(const std::vector<Point>& points)
{
    // The last point goes in front and the first two behind, so A B C D becomes D A B C D A B and
    // the curve runs from A round to A smoothly. Fewer than two points throw.
    std::vector<Point> wrapped{points.at(points.size() - 1)};
    wrapped.insert(wrapped.end(), points.begin(), points.end());
    wrapped.insert(wrapped.end(), {points.at(0), points.at(1)});
    return curveThroughInner(wrapped).close();
}

Shape star(Point centre, double radius, int tips, double waist)
{
    Shape shape;
    // Tips and inner corners alternate, starting straight up at -90. Five tips make ten points 36
    // degrees apart, and a radius of 100 with a waist of 0.48 puts the inner ones at 48.
    for (int i = 0; i < 2 * tips; ++i)
        shape.lineTo(centre + polar(i % 2 == 0 ? radius : radius * waist, -90 + 180.0 * i / tips));
    return shape.close();
}

} // namespace roamly::bake
