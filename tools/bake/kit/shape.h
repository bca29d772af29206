// Outlines as values. x grows to the right, y downwards, and angles are degrees clockwise from +x.
#pragma once

#include "platform/geometry.h"

#include <string_view>
#include <vector>

namespace roamly::bake {

using platform::Color;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::Transform;

class Shape {
public:
    enum class Verb { move, line, curve, close };
    /// `bendA` and `bendB` are a curve's control points.
    struct Step {
        Verb verb;
        Point to;
        Point bendA;
        Point bendB;
    };

    Shape& moveTo(Point to);
    /// Starts the outline if nothing else has.
    Shape& lineTo(Point to);
    Shape& curveTo(Point bendA, Point bendB, Point to);
    Shape& quadTo(Point bend, Point to);
    /// A line to the start of the arc, then the arc: clockwise if `to` is the larger angle.
    Shape& arcTo(Point centre, double radius, double from, double to);
    Shape& close();
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return a += b; }

    Shape transformed(const Transform& transform) const;
    Shape moved(Point by) const;
    /// Scaling, turning and mirroring are about the origin.
    Shape scaled(double factor) const { return scaled(factor, factor); }
    Shape scaled(double x, double y) const;
    Shape rotated(double degrees) const;
    Shape mirrored() const { return scaled(-1, 1); }
    /// As large as fits the middle of `area`, in proportion.
    Shape fitted(const Rect& area) const;
    /// With holes, which must lie inside it and apart from each other.
    Shape minus(const Shape& holes) const;

    Rect bounds() const;
    const std::vector<Step>& steps() const { return steps_; }
    bool hasHoles() const { return hasHoles_; }

private:
    std::vector<Step> steps_;
    bool hasHoles_ = false;
};

/// A rectangle by its centre, as the game places things.
constexpr Rect box(double x, double y, double width, double height)
{
    return Rect::around({x, y}, {width, height});
}

constexpr Rect inset(const Rect& area, double x, double y)
{
    return {area.left + x, area.top + y, area.width - 2 * x, area.height - 2 * y};
}

constexpr Rect inset(const Rect& area, double margin)
{
    return inset(area, margin, margin);
}

Point polar(double radius, double degrees);

Shape rectangle(const Rect& area, double cornerRadius = 0);
Shape capsule(const Rect& area);
Shape circle(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape arc(Point centre, double radius, double from, double to);
Shape line(Point from, Point to);
Shape polyline(const std::vector<Point>& points);
Shape polygon(const std::vector<Point>& points);
/// A smooth open curve through the points.
Shape spline(const std::vector<Point>& points);
/// What lies between a smooth crest through the points and the level `bottom`.
Shape hillside(const std::vector<Point>& crest, double bottom);
/// A smooth closed curve through the points.
Shape blob(const std::vector<Point>& points);
/// With a tip pointing up. `waist` is the inner radius as a share of the outer.
Shape star(Point centre, double radius, int tips = 5, double waist = 0.48);
/// SVG path data with the commands M L H V C S Q T A Z in either case. Throws on bad data.
Shape path(std::string_view data);

} // namespace roamly::bake
