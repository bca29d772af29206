/*
 * Computes with rectangles and affine transforms as plain values, where each operation returns a
 * new result and leaves its operands unchanged.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace roamly::platform {

bool Rect::contains(Point point) const
{
    // The right and bottom edges are outside, so a point on the edge between two adjoining
    // rectangles lies in only one.
    return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
}

bool Rect::encloses(const Rect& other) const
{
    return other.left >= left && other.right() <= right() && other.top >= top &&
           other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const
{
    const double x = std::max(left, other.left);
    const double y = std::max(top, other.top);
    // Rectangles that do not meet get a zero side instead of a negative one: spans 0 to 10 and 15
    // to 20 give max(0, 10 - 15) = 0.
    return {x, y, std::max(0.0, std::min(right(), other.right()) - x),
            std::max(0.0, std::min(bottom(), other.bottom()) - y)};
}

Rect Rect::unitedWith(const Rect& other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    const double x = std::min(left, other.left);
    const double y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
}

Transform Transform::rotation(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Transform::boundsOf(const Rect& rect) const
{
    // The absolute terms add up the furthest reach of the corners: a 4 by 2 rectangle turned by 90
    // degrees gets a box of 2 by 4.
    const Size extent{std::abs(xx * rect.width) + std::abs(xy * rect.height),
                      std::abs(yx * rect.width) + std::abs(yy * rect.height)};
    return Rect::around((*this)(rect.centre()), extent);
}

double Transform::magnification() const
{
    return std::max(std::hypot(xx, yx), std::hypot(xy, yy));
}

bool Transform::isInvertible() const
{
    // A zero determinant flattens the plane to a line or a point, and the inverse would divide by
    // it.
    return xx * yy != xy * yx;
}

Transform Transform::inverse() const
{
    assert(isInvertible());
    const double determinant = xx * yy - xy * yx;
    Transform result{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    // The offset goes through the inverted linear part, which must therefore be ready: doubling
    // with dx 6 inverts to xx 0.5 and dx -3.
    result.dx = -(result.xx * dx + result.xy * dy);
    result.dy = -(result.yx * dx + result.yy * dy);
    return result;
}

Transform operator*(const Transform& outer, const Transform& inner)
{
    // The inner offset is mapped by the outer transform: a shift of 3, then doubling, ends as a
    // shift of 6.
    const Point origin = outer(Point{inner.dx, inner.dy});
    return {outer.xx * inner.xx + outer.xy * inner.yx,
            outer.yx * inner.xx + outer.yy * inner.yx,
            outer.xx * inner.xy + outer.xy * inner.yy,
            outer.yx * inner.xy + outer.yy * inner.yy,
            origin.x,
            origin.y};
}

} // namespace roamly::platform
