/*
 * Builds the recurring ornaments of the artwork. The shape functions return outlines that callers
 * may paint as they like, and the drawing functions add colours and shading in layers from back to
 * front. Most are described at a width of 100 or a radius of 50 and scaled into place. drawGrain()
 * differs in working on what the canvas already holds.
 */
#include "bake/kit/motifs.h"

#include "platform/random.h"

#include <cairo.h>

#include <cstdlib>

namespace roamly::bake {
namespace {

using namespace palette;

/// Each is 100 wide and stands on y = 0.
constexpr std::string_view clouds[] = {
    "M-40 0A10 10 0 0 1-37-20A15 15 0 0 1-15-30A19 19 0 0 1 21-26A12 12 0 0 1 39-17A8.6 8.6 0 0 1 "
    "42 0Z",
    "M-43 0A7 7 0 0 1-41-14A16 16 0 0 1-10-21A12 12 0 0 1 11-19A11 11 0 0 1 30-11H44A5.5 5.5 0 0 1 "
    "44 0Z",
    "M-45 0A5 5 0 0 1-45-10H-32A11 11 0 0 1-14-18A17 17 0 0 1 19-22A12 12 0 0 1 37-15A7.7 7.7 0 0 "
    "1 43 0Z",
};

void drawAirlinerBody(Canvas& canvas, Color livery)
{
    const Shape body = path("M-49-5C-30-7 10-7.5 30-7.5C38-7.5 41-5 44-2.5C48-1.5 50 0 50 2"
                            "C50 5 42 7 30 7H-12C-26 7-40 1-49-3Z");
    canvas.fill(body, vertical(-2, 8, white, rgb(0xCBD9E6)));
    // The stripes run the full length as plain rectangles, and the clip gives them the curve of
    // the nose and tail.
    canvas.clipped(body, [&] {
        canvas.fill(rectangle({-50, 0.4, 100, 2.2}), livery);
        canvas.fill(rectangle({-50, 3.1, 100, 0.7}), gold);
    });
    for (int window = 0; window < 12; ++window)
        canvas.fill(capsule(box(-22 + window * 4.5, -2.6, 2.1, 2.8)), navy);
    canvas.fill(path("M35-5H40.3L43-2.4H35Z"), navy);
}

} // namespace

Shape planeShape(Point centre, double length, double heading)
{
    // Seen from above, with the nose at +x, so a heading of 0 flies to the right and -40 climbs.
    const Shape plane = path("M50 0C50-4 42-6 36-6H16L-12-46H-22L-7-6L-31-4.5L-41-18H-49L-44 0"
                             "L-49 18H-41L-31 4.5L-7 6L-22 46H-12L16 6H36C42 6 50 4 50 0Z");
    // Scaling and turning work about the origin, so the move to the centre has to come last.
    return plane.scaled(length / 100).rotated(heading).moved(centre);
}

Shape cloudShape(Point base, double width, int variant)
{
    // Any variant picks one of the three clouds: 4 and -4 both give the second. The outlines stand
    // on y = 0, so scaling leaves the base in place.
    return path(clouds[std::abs(variant) % std::size(clouds)]).scaled(width / 100).moved(base);
}

Shape sparkleShape(Point centre, double radius)
{
    Shape shape;
    shape.moveTo(polar(radius, 0));
    for (int angle = 90; angle <= 360; angle += 90)
        shape.quadTo(polar(radius * 0.14, angle - 45), polar(radius, angle));
    return shape.close().moved(centre);
}

Shape sunburstShape(Point centre, double radius, int rays)
{
    // Rays and gaps are equally wide: 12 rays give a step of 30 degrees, 15 of them filled. The
    // first ray points straight up.
    const double step = 360.0 / rays;
    Shape shape;
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = ray * step - 90;
        shape.moveTo(centre).arcTo(centre, radius, angle - step / 4, angle + step / 4).close();
    }
    return shape;
}

void drawAirliner(Canvas& canvas, Point centre, double length, Color livery)
{
    canvas.placed({.at = centre, .scale = length / 100}, [&] {
        // The far wing and the tail fin come before the body, which covers their roots. The near
        // wing comes after the engine, so that it overlaps it.
        canvas.fill(path("M12-6L-5-17H-11L-4-6Z"), rgb(0xA9BDD1));
        canvas.fill(path("M-27-6L-41-23Q-42-24-44-24H-49L-45-4Z"), livery);
        canvas.fill(star({-40.5, -13}, 3.6), cream);
        drawAirlinerBody(canvas, livery);
        canvas.fill(path("M-35-2L-48 5H-53L-45-2.5Z"), rgb(0xA9BDD1));
        canvas.fill(capsule(box(6, 11, 15, 5.6)), navy);
        canvas.fill(capsule(box(12.3, 11, 2.6, 5.6)), gold);
        canvas.fill(path("M15 3.5L-15 22H-23L-6 3.5Z"),
                    vertical(3, 22, rgb(0xE6EEF5), rgb(0xA9BDD1)));
        canvas.fill(path("M-10 19L-15 22H-23L-20.2 19Z"), livery);
    });
}

void drawCloud(Canvas& canvas, Point base, double width, int variant, Color color)
{
    // The sky tint is faded by the cloud's own alpha, so that a half-clear cloud stays so towards
    // its base.
    const Color shade = mix(color, sky.faded(color.alpha), 0.2);
    canvas.fill(cloudShape(base, width, variant),
                vertical(base.y - width * 0.22, base.y, color, shade));
}

void drawStar(Canvas& canvas, Point centre, double radius, Color color)
{
    const double rounding = radius * 0.1;
    // The outline makes up what is taken off here, with rounded tips: a radius of 50 is a star of
    // 45 and a line of 5.
    const double reach = radius - rounding;
    const Shape shape = star(centre, reach, 5, 0.5);
    canvas.outlined(shape, lighter(color, 0.3), mix(color, darker(orange, 0.2), 0.3), rounding);
    // Paints one half of each arm, from the tip to the next inner corner, over the lighter star,
    // which gives it folded facets. The inner corners lie at half the reach, as in the star
    // itself.
    for (int tip = 0; tip < 5; ++tip) {
        const double angle = tip * 72 - 90;
        canvas.fill(
            polygon({centre, centre + polar(reach, angle), centre + polar(reach / 2, angle + 36)}),
            color);
    }
}

void drawSunburst(Canvas& canvas, Point centre, double radius, Color color, int rays)
{
    // The colour fades to nothing at the radius, so the ends of the rays show no edge.
    canvas.fill(sunburstShape(centre, radius, rays), radial(centre, radius, color, color.faded(0)));
}

void drawWings(Canvas& canvas, Point centre, double span, Color color)
{
    constexpr std::string_view feathers[] = {"M0 3H28Q26 9 19 9H0Z", "M0-3H39Q37 3 30 3H0Z",
                                             "M0-9H50Q48-3 41-3H0Z"};
    // The feathers describe the right wing, 50 long; the mirrored pass adds the left and makes the
    // span 100.
    for (const bool mirrored : {false, true}) {
        canvas.placed({.at = centre, .scale = span / 100, .mirrored = mirrored}, [&] {
            for (const std::string_view feather : feathers)
                canvas.outlined(path(feather), vertical(-9, 9, lighter(color, 0.3), color),
                                darker(color, 0.3), 0.5);
        });
    }
}

void drawGoldCoin(Canvas& canvas, Point centre, double radius)
{
    canvas.placed({centre, radius / 50}, [&] {
        const Color edge = rgb(0xB9791A);
        // The same circle set 5 lower shows as the coin's thickness, so the coin reaches a tenth
        // of its radius below the circle asked for. The dark plane below gives relief in the same
        // way.
        canvas.fill(circle({0, 5}, 50), edge);
        canvas.fill(circle({}, 50), vertical(-50, 50, rgb(0xFFE58A), gold));
        canvas.outlined(circle({}, 38), vertical(-38, 38, gold, rgb(0xFFD965)), edge.faded(0.6), 2);
        canvas.fill(planeShape({0, 2.5}, 52, -40), edge);
        canvas.fill(planeShape({}, 52, -40), rgb(0xFFF3C0));
    });
}

void drawBullsEye(Canvas& canvas)
{
    // The outer line ends at 39.75, just inside half of 80. Only the width is looked at, so the
    // canvas should be at least as high, with its origin at the centre.
    canvas.placed({.scale = canvas.bounds().width / 80}, [&] {
        canvas.outlined(circle({}, 35), vertical(-35, 35, lighter(red, 0.15), red), white, 4);
        canvas.fill(circle({}, 23), white);
        canvas.fill(circle({}, 13), red);
        canvas.stroke(circle({}, 39), navy, 1.5);
    });
}

void drawGrain(Canvas& canvas, double strength)
{
    // A small tile of sparse flecks, so that files still compress well.
    constexpr double tileSize = 128;
    constexpr int flecks = 500;
    Canvas tile({tileSize, tileSize}, 2);
    // The seed is fixed, so the flecks fall alike in every bake.
    platform::Random random(1);
    for (int fleck = 0; fleck < flecks; ++fleck) {
        const Point at = Point{random.uniform(-0.5, 0.5), random.uniform(-0.5, 0.5)} * tileSize;
        // Light and dark flecks take turns, 250 of each, so the grain hardly shifts the overall
        // brightness.
        const Color color = fleck % 2 == 0 ? white.faded(0.06) : rgb(0x5A4320).faded(0.045);
        tile.fill(circle(at, random.uniform(0.3, 0.8)), color.faded(strength));
    }
    // The tile has two pixels to a unit, so half scale brings it back to 128 units.
    canvas.placed({.scale = 0.5}, [&] {
        // Keeps the grain off the parts of the picture that are still transparent.
        canvas.atop([&] {
            cairo_set_source_surface(canvas.cairo(), tile.surface(), 0, 0);
            // Repeating is a property of the current source, so it has to be set after the source
            // and before painting.
            cairo_pattern_set_extend(cairo_get_source(canvas.cairo()), CAIRO_EXTEND_REPEAT);
            cairo_paint(canvas.cairo());
        });
    });
}

} // namespace roamly::bake
