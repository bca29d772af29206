/*
 * Draws signs in one colour, each described on a square of 100 and scaled to the size asked for.
 * signOf() gives a filled part, a stroked part or both, and drawIcon() paints them in that order.
 */
#include "bake/kit/icons.h"

#include "bake/kit/motifs.h"

namespace roamly::bake {
namespace {

/// Inside a square of 100 around the origin.
struct Sign {
    Shape solid;
    Shape lines;
    // Measured on the square of 100, so it scales with the sign: 16 becomes 8 at size 50.
    double lineWidth = 16;
};

Shape gearShape()
{
    Shape gear;
    // Eight teeth, one every 45 degrees. Each tooth top spans 18 degrees at radius 48 and each gap
    // 15 degrees at radius 35; the 6 degrees left on either side form the sloping flanks.
    for (int angle = 0; angle < 360; angle += 45)
        gear.arcTo({}, 48, angle - 9, angle + 9).arcTo({}, 35, angle + 15, angle + 30);
    return gear.close().minus(circle({}, 16));
}

Sign signOf(Icon icon)
{
    switch (icon) {
    case Icon::none:
        return {};
    case Icon::back:
        return {{}, path("M-4-34L-38 0L-4 34M-36 0H40")};
    case Icon::forward:
        return {{}, path("M4-34L38 0L4 34M36 0H-40")};
    case Icon::close:
        return {{}, path("M-30-30L30 30M30-30L-30 30"), 18};
    case Icon::check:
        return {{}, path("M-38 4L-12 30L38-28"), 18};
    case Icon::plus:
        return {{}, path("M-36 0H36M0-36V36"), 18};
    case Icon::play:
        // The same triangle is filled and stroked: the stroke rounds its corners and adds 6 all
        // round. The star below does this too.
        return {path("M-24-36L38 0L-24 36Z"), path("M-24-36L38 0L-24 36Z"), 12};
    case Icon::pause:
        return {rectangle(box(-20, 0, 26, 80), 7) + rectangle(box(20, 0, 26, 80), 7)};
    case Icon::home:
        return {path("M0-30L32 0V44H10V14H-10V44H-32V0Z"), path("M-44 0L0-41L44 0"), 12};
    case Icon::bulb:
        return {path("M-15 21C-15 6-33 2-33-18A33 32 0 0 1 33-18C33 2 15 6 15 21Z"),
                path("M-12 32H12M-7 45H7"), 9};
    case Icon::question:
        return {circle({0, 39}, 10.5), path("M-23-20C-22-48 24-48 24-20C24-2 0-4 0 14")};
    case Icon::share:
        return {circle({-29, 0}, 16) + circle({27, -31}, 16) + circle({27, 31}, 16),
                path("M27-31L-29 0L27 31"), 9};
    case Icon::mail:
        return {{}, rectangle(box(0, 0, 88, 64), 6) + path("M-41-28L0 7L41-28"), 9};
    case Icon::lock:
        // The keyhole is cut out of the body, so what lies behind shows through.
        return {rectangle(box(0, 19, 74, 56), 9).minus(capsule(box(0, 19, 12, 26))),
                path("M-21-8V-21A21 21 0 0 1 21-21V-8"), 12};
    case Icon::clock:
        return {{}, circle({}, 42) + path("M0-24V2L18 13"), 11};
    case Icon::gear:
        return {gearShape()};
    case Icon::plane:
        return {planeShape({}, 96)};
    case Icon::star:
        return {star({0, 4}, 45), star({0, 4}, 45), 8};
    }
    // Reached only by a value outside the enum, which draws nothing, like Icon::none.
    return {};
}

} // namespace

void drawIcon(Canvas& canvas, Icon icon, Point centre, double size, Color color)
{
    const Sign sign = signOf(icon);
    canvas.placed({.at = centre, .scale = size / 100}, [&] {
        canvas.fill(sign.solid, color);
        canvas.stroke(sign.lines, color, sign.lineWidth);
    });
}

} // namespace roamly::bake
