/*
 * Plain arithmetic that keeps no state between calls. The small helpers round boxes, measure sides
 * and classify transforms. The quad makers at the end pair an area in a bitmap's own pixels with a
 * transform from those pixels to the sheet, built by putting a placement in the box before
 * `toSheet`. `snappedQuad` falls back to `stretchedQuad` when the box is turned or sheared.
 */
#include "platform/desktop/drawing/placement.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

/// Beyond this magnification a smooth edge would be a visible blur.
constexpr double maxSmoothEdgeScale = 2;
/// How far a raster is enlarged before the next step up is used.
constexpr double maxStepEnlargement = 1.15;

constexpr double thinnestSide = 0.05;
constexpr double longestSide = 1e6;
/// Thinner bars keep their thickness wherever they lie, rather than their edges.
constexpr double thinBar = 6;

} // namespace

Rect boundsOf(PixelSize size)
{
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

Rect grown(const Rect& box, double by)
{
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

Rect snapped(const Rect& box)
{
    const double left = std::round(box.left);
    const double top = std::round(box.top);
    // The far edges are rounded, not the lengths, so boxes that share an edge still share it: one
    // ending at 1.6 and one starting there both meet at 2.
    return {left, top, std::round(box.right()) - left, std::round(box.bottom()) - top};
}

Rect snappedBar(const Rect& box)
{
    Rect bar = snapped(box);
    // A width of 1.4 would snap to 2 when it starts at 0.2 but to 1 when it starts at 0; here it
    // is 1 in both places.
    if (box.width < thinBar)
        bar.width = std::max(1.0, std::round(box.width));
    if (box.height < thinBar)
        bar.height = std::max(1.0, std::round(box.height));
    return bar;
}

bool isUniform(const Transform& transform)
{
    const Size unit = sizeOnSheet({0, 0, 1, 1}, transform);
    // The comparison is strict, so a transform that flattens everything to nothing is not uniform.
    return std::abs(unit.width - unit.height) < unit.width * 1e-3;
}

bool isDrawable(double side)
{
    // Not-a-number fails both comparisons and is refused too.
    return side > thinnestSide && side < longestSide;
}

bool isUpright(const Transform& transform)
{
    return std::abs(transform.xy) < 1e-6 && std::abs(transform.yx) < 1e-6;
}

bool isAligned(const Quad& quad)
{
    const Transform& t = quad.toSheet;
    const auto isWhole = [](double value) { return value == std::floor(value); };
    return t.xx == 1 && t.yy == 1 && t.xy == 0 && t.yx == 0 && isWhole(t.dx) && isWhole(t.dy) &&
           isWhole(quad.area.left) && isWhole(quad.area.top);
}

Size sizeOnSheet(const Rect& box, const Transform& toSheet)
{
    return {box.width * std::hypot(toSheet.xx, toSheet.yx),
            box.height * std::hypot(toSheet.xy, toSheet.yy)};
}

PixelSize wholePixels(Size size)
{
    const auto whole = [](double length) {
        // The slack of 0.01 absorbs rounding errors: 20.005 stays 20, while 20.02 becomes 21.
        return std::max(1, static_cast<int>(std::ceil(length - 0.01)));
    };
    return {whole(size.width), whole(size.height)};
}

double scaleStepFor(double scale)
{
    // A scale of 1.1 gives 1, and 1.2 already gives 2. The scale must be above 0 for the
    // logarithm.
    return std::exp2(std::ceil(std::log2(scale / maxStepEnlargement)));
}

Quad stretchedQuad(const Bitmap& bitmap, const Rect& box, const Transform& toSheet, Pixel tint)
{
    // An axis that is much enlarged ends on the centres of its outer pixels instead.
    const Size shown = sizeOnSheet(box, toSheet);
    const bool isWide = shown.width > bitmap.width() * maxSmoothEdgeScale;
    const bool isTall = shown.height > bitmap.height() * maxSmoothEdgeScale;
    // Taking off 0.99 rather than 1 keeps a bitmap one pixel wide from dividing by zero below. Ten
    // pixels shown 15 wide give an area of 11; shown 40 wide, 9.01.
    const Size fitted{bitmap.width() - (isWide ? 0.99 : 0), bitmap.height() - (isTall ? 0.99 : 0)};
    const Point middle = bitmap.bounds().centre();

    // Read from right to left: the bitmap's middle goes to the origin, is scaled, then moves to
    // the box's centre.
    const Transform toBox =
        Transform::translation(box.centre()) *
        Transform::scaling(box.width / fitted.width, box.height / fitted.height) *
        Transform::translation(middle * -1);
    const Size area{fitted.width + (isWide ? 0 : 1), fitted.height + (isTall ? 0 : 1)};
    return {Rect::around(middle, area), toSheet * toBox, tint};
}

Quad snappedQuad(const Bitmap& bitmap, const Rect& box, const Transform& toSheet, Pixel tint)
{
    if (!isUpright(toSheet))
        return stretchedQuad(bitmap, box, toSheet, tint);

    const Rect shown = toSheet.boundsOf(box);
    Transform placed =
        Transform::scaling(std::copysign(1, toSheet.xx), std::copysign(1, toSheet.yy));
    // Halves round down, so 10.5 becomes 10. A mirrored bitmap extends to the left of its origin,
    // which therefore moves over by the width: 20 pixels shown from 10 start at 30.
    placed.dx = std::floor(shown.left + 0.499) + (placed.xx < 0 ? bitmap.width() : 0);
    placed.dy = std::floor(shown.top + 0.499) + (placed.yy < 0 ? bitmap.height() : 0);
    return {bitmap.bounds(), placed, tint};
}

Quad particleQuad(const Bitmap& bitmap, const ParticleQuad& particle, const Transform& toSheet,
                  Pixel tint)
{
    const Rect area = bitmap.bounds();
    Transform placed = Transform::rotation(particle.rotation) *
                       Transform::scaling(particle.size / area.width, particle.size / area.height);
    // `placed` has no offset yet, so this is the shift that brings the bitmap's centre onto the
    // particle's.
    const Point corner = particle.centre - placed(area.centre());
    placed.dx = corner.x;
    placed.dy = corner.y;
    return {grown(area, 0.5), toSheet * placed, tint};
}

} // namespace roamly::platform::desktop
