#include "platform/desktop/drawing/placement.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

/// Beyond this magnification a smooth edge would be a visible blur.
constexpr double maxSmoothEdgeScale = 2;
/// How far a raster is enlarged before the next step up is used.
constexpr double maxStepEnlargement = 1.15;

} // namespace

bool isUpright(const Transform& transform)
{
    return std::abs(transform.xy) < 1e-6 && std::abs(transform.yx) < 1e-6;
}

Size sizeOnSheet(const Rect& box, const Transform& toSheet)
{
    return {box.width * std::hypot(toSheet.xx, toSheet.yx),
            box.height * std::hypot(toSheet.xy, toSheet.yy)};
}

PixelSize wholePixels(Size size)
{
    const auto whole = [](double length) {
        return std::max(1, static_cast<int>(std::ceil(length - 0.01)));
    };
    return {whole(size.width), whole(size.height)};
}

double scaleStepFor(double scale)
{
    return std::exp2(std::ceil(std::log2(scale / maxStepEnlargement)));
}

Quad stretchedQuad(const Bitmap& bitmap, const Rect& box, const Transform& toSheet, Pixel tint)
{
    // An axis that is much enlarged ends on the centres of its outer pixels instead.
    const Size shown = sizeOnSheet(box, toSheet);
    const bool isWide = shown.width > bitmap.width() * maxSmoothEdgeScale;
    const bool isTall = shown.height > bitmap.height() * maxSmoothEdgeScale;
    const Size fitted{bitmap.width() - (isWide ? 0.99 : 0), bitmap.height() - (isTall ? 0.99 : 0)};
    const Point middle = bitmap.bounds().centre();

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
    placed.dx = std::floor(shown.left + 0.499) + (placed.xx < 0 ? bitmap.width() : 0);
    placed.dy = std::floor(shown.top + 0.499) + (placed.yy < 0 ? bitmap.height() : 0);
    return {bitmap.bounds(), placed, tint};
}

} // namespace roamly::platform::desktop
