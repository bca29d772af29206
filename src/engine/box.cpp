/*
 * Creates rectangular objects inside a parent group and draws the visible ones, with circles and
 * lines made from rounded rectangles. The `add` functions return a reference, through which the
 * caller can adjust the object further.
 */
#include "engine/box.h"

#include "engine/group.h"

#include <cmath>
#include <numbers>

namespace roamly::engine {

Box::Box(Group& parent, Size size, Point position) : Object(parent), size(size)
{
    this->position = position;
}

Shape::Shape(Group& parent, Size size, Point position, const ShapeStyle& style)
    : Box(parent, size, position), style(style)
{
}

void Shape::draw(const View& view)
{
    if (!view.shows(bounds()))
        return;
    // A copy is faded, so that the view's alpha does not build up in `style` from one drawing to
    // the next.
    ShapeStyle faded = style;
    faded.fill = style.fill.faded(view.alpha);
    faded.stroke = style.stroke.faded(view.alpha);
    view.canvas.drawShape(bounds(), view.toPixels, faded);
}

bool Shape::hides(const Rect& box) const
{
    // Within its rounded corners, a filled shape is solid.
    const double corner = style.cornerRadius;
    const Rect solid = bounds();
    // Inset by the corner radius on each side: 100 by 60 with radius 10 leaves 80 by 40. For a
    // circle nothing is left.
    const Rect inner{solid.left + corner, solid.top + corner, solid.width - 2 * corner,
                     solid.height - 2 * corner};
    return style.fill.alpha >= 1 && inner.encloses(box);
}

Box& addHitArea(Group& parent, Size size, Point position)
{
    return parent.add<HitArea>(size, position);
}

Shape& addRect(Group& parent, Size size, Point position, const ShapeStyle& style)
{
    return parent.add<Shape>(size, position, style);
}

Shape& addCircle(Group& parent, Point centre, double radius, Color color)
{
    return addRect(parent, {2 * radius, 2 * radius}, centre,
                   {.fill = color, .cornerRadius = radius});
}

Shape& addLine(Group& parent, Point from, Point to, double width, Color color)
{
    const Point run = to - from;
    // Longer by one width, so that the round ends are centred on the two points. From (0, 0) to
    // (30, 40) with width 4, the length is 54 and the centre (15, 20).
    Shape& line = addRect(parent, {std::hypot(run.x, run.y) + width, width}, from + run * 0.5,
                          {.fill = color, .cornerRadius = width / 2});
    // `atan2` gives radians and the rotation is in degrees. Equal points give 0, and the line is a
    // dot.
    line.rotation = std::atan2(run.y, run.x) * 180 / std::numbers::pi;
    return line;
}

} // namespace roamly::engine
