/*
 * Paints a badge from back to front: wings, halo and laurel within one shadowed group, then the
 * medallion, the window with its emblem, the crown and the name plate. The rank drives the design
 * in two ways: it is scaled into counts, sizes and a choice of medallion, and it is compared with
 * fixed thresholds that switch ornaments on. Wings and laurel are drawn for one side around the
 * origin, then placed twice at the hub, once mirrored. The crown and the name plate use the
 * picture's own coordinates.
 */
#include "bake/art/tierBadges/badge.h"

#include "bake/kit/emoji.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/pictures/metal.h"
#include "state/text.h"

#include <cmath>

namespace roamly::bake {
namespace {

// Moves the wings, halo, laurel, medallion and window together. The crown and the plate have fixed
// coordinates and would stay behind.
constexpr Point hub{0, -12};
constexpr double medallionRadius = 56;

// The ranks at which each ornament is earned.
constexpr double inlayRank = 0.2;
// A rank equal to a threshold already earns the ornament. Rank 0.5 has inlays and laurel, but no
// jewels, halo or crown.
constexpr double laurelRank = 0.38;
constexpr double jewelRank = 0.55;
constexpr double haloRank = 0.68;
constexpr double crownRank = 0.8;

// Rounds to the nearest step, so rank 0 gives `least` and rank 1 gives `most`. For 3 to 7
// feathers, rank 0.4 gives 3 + round(1.6) = 5. The rank must stay within 0 to 1, as one result is
// an array index.
int byRank(const Badge& badge, int least, int most)
{
    return least + static_cast<int>(std::lround(badge.rank * (most - least)));
}

void drawJewel(Canvas& canvas, Point centre, double radius, const Badge& badge)
{
    const Shape gem = star(centre, radius, 4, 0.68);
    canvas.outlined(
        gem,
        radial(centre - Point{radius, radius} * 0.3, radius * 1.2, palette::white, badge.enamel),
        darker(badge.metal, 0.35), 1.2);
}

/// The right wing, rooted at the origin.
void drawWing(Canvas& canvas, const Badge& badge)
{
    const int feathers = byRank(badge, 3, 7);
    const double span = 178 + 46 * badge.rank;
    // Runs backwards so that feather 0, the longest and highest, is painted last and overlaps the
    // shorter ones.
    for (int i = feathers - 1; i >= 0; --i) {
        const double length = span * (1 - 0.5 * i / feathers);
        // Stretched lengthwise only, so a feather of any length stays 24 thick.
        const Shape feather = path("M0 -12H100Q97 12 80 12H0z").scaled(length / 100, 1);
        const double tilt = -6 - 9 * badge.rank + i * 2.6;
        canvas.placed({.at = {0, -14 + i * 58.0 / (feathers + 1)}, .rotation = tilt}, [&] {
            canvas.outlined(feather,
                            vertical(-12, 12, lighter(badge.metal, 0.6), darker(badge.metal, 0.1)),
                            darker(badge.metal, 0.45), 1.3);
            if (badge.rank >= inlayRank && i % 2 == 0)
                canvas.stroke(line({0, 1}, {length - 30, 1}), badge.enamel, 4);
            // Drawn after the inlay to cover its end: the line stops at length - 30, within the
            // jewel's reach of 7.5 around length - 27.
            if (badge.rank >= jewelRank && i % 2 == 0)
                drawJewel(canvas, {length - 27, 0}, 7.5, badge);
        });
    }
}

/// The right branch of a wreath around the origin.
void drawLaurel(Canvas& canvas, const Badge& badge)
{
    const Shape leaf = path("M0 0Q-10 -12 0 -26Q10 -12 0 0z");
    // Seven pairs of leaves, from -38 to 52 inclusive. The two splays give each pair a darker and
    // a lighter leaf.
    for (double angle = -38; angle <= 52; angle += 15) {
        for (const double splay : {-8, 42})
            canvas.outlined(leaf.rotated(angle + splay).moved(polar(medallionRadius + 12, angle)),
                            lighter(badge.metal, splay > 0 ? 0.45 : 0.1), darker(badge.metal, 0.5),
                            1.2);
    }
}

Shape medallionShape(const Badge& badge)
{
    const Shape shapes[] = {
        circle({}, medallionRadius),
        facetedShape(medallionRadius + 7, 6),
        path("M0 -58Q24 -46 52 -48V4Q50 46 0 66Q-50 46 -52 4V-48Q-24 -46 0 -58z"),
        facetedShape(medallionRadius + 4, 8).rotated(22.5),
        scallopedShape(medallionRadius + 2, 12, 0.09),
    };
    // Five shapes give indices 0 to 4, so rank 0.5 picks the shield-like path in the middle.
    // Adding a shape shifts the ranks at which the others appear.
    return shapes[byRank(badge, 0, std::size(shapes) - 1)].moved(hub);
}

void drawCrown(Canvas& canvas, const Badge& badge)
{
    const Shape crown = path("M-28 -66L-38 -94L-17 -82L0 -100L17 -82L38 -94L28 -66Q0 -72 -28 -66z");
    canvas.outlined(crown, sheen(crown.bounds(), badge.metal), darker(badge.metal, 0.45), 1.4);
    // These repeat the three upper points of the crown's path, so change both together.
    for (const Point tip : {Point{-38, -94}, Point{0, -100}, Point{38, -94}})
        canvas.outlined(circle(tip, 3.8), palette::cream, darker(badge.metal, 0.45), 1);
    drawJewel(canvas, {0, -81}, 7, badge);
}

void drawNamePlate(Canvas& canvas, const Badge& badge)
{
    const Shape plate = path("M-168 38H168L184 62L168 86H-168L-184 62z");
    drawEnamel(canvas, plate, darker(badge.enamel, 0.2), badge.metal, 4);
    drawText(canvas, state::upperCased(badge.name), {0, 61},
             {.font = Font::displayHeavy,
              .size = 39,
              .color = palette::cream,
              .tracking = 0.04,
              .maxWidth = 318,
              .outlineColor = darker(badge.enamel, 0.65),
              .drop = 2});
    const int stars = byRank(badge, 1, 7);
    for (int i = 0; i < stars; ++i) {
        // Dividing by 2.0 keeps the half step that centres an even number: four stars stand at x =
        // -40.5, -13.5, 13.5 and 40.5.
        const Point centre{(i - (stars - 1) / 2.0) * 27, 93};
        canvas.outlined(star(centre, 11), lighter(badge.metal, 0.35), darker(badge.metal, 0.5),
                        1.3);
    }
}

} // namespace

void drawBadge(Canvas& canvas, const Badge& badge)
{
    canvas.shadowed({.blur = 4, .offset = {0, 3}}, [&] {
        for (const bool mirrored : {false, true})
            canvas.placed({.at = hub, .mirrored = mirrored}, [&] { drawWing(canvas, badge); });
        if (badge.rank >= haloRank) {
            const Shape halo = star(hub, 92, 20, 0.72);
            canvas.outlined(halo,
                            radial(hub, 92, darker(badge.enamel, 0.3), lighter(badge.enamel, 0.15)),
                            badge.metal, 2);
        }
        if (badge.rank >= laurelRank) {
            for (const bool mirrored : {false, true})
                canvas.placed({.at = hub, .mirrored = mirrored},
                              [&] { drawLaurel(canvas, badge); });
        }
    });
    drawEnamel(canvas, medallionShape(badge), badge.enamel, badge.metal, 6);
    const Point window = hub - Point{0, 3};
    canvas.outlined(circle(window, 42), radial(window, 42, palette::white, palette::sand),
                    badge.metal, 2);
    drawEmoji(canvas, badge.emblem, window, 60);
    if (badge.rank >= crownRank)
        drawCrown(canvas, badge);
    // Comes last because its top edge, y = 38, crosses the foot of the medallion.
    drawNamePlate(canvas, badge);
}

} // namespace roamly::bake
