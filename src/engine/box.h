// Objects that are a rectangle of some size: hit areas and plain shapes.
#pragma once

#include "engine/object.h"
#include "platform/canvas.h"

namespace roamly::engine {

class Box : public Object {
public:
    Box(Group& parent, Size size, Point position);

    Size size;
    Point anchor = anchors::centre;

    Rect bounds() const override { return anchoredBox(size, anchor); }
};

/// Shows nothing, but takes touches.
class HitArea : public Box {
public:
    using Box::Box;

protected:
    void draw(const View& /*view*/) override {}
};

using platform::ShapeStyle;

/// A filled and perhaps outlined rectangle, with or without rounded corners.
class Shape : public Box {
public:
    Shape(Group& parent, Size size, Point position, const ShapeStyle& style);

    ShapeStyle style;

    bool hides(const Rect& box) const override;

protected:
    void draw(const View& view) override;
};

Box& addHitArea(Group& parent, Size size, Point position = {});
Shape& addRect(Group& parent, Size size, Point position, const ShapeStyle& style);
Shape& addCircle(Group& parent, Point centre, double radius, Color color);
/// A straight line with round ends.
Shape& addLine(Group& parent, Point from, Point to, double width, Color color);

} // namespace roamly::engine
