// Spring: a windmill among tulip fields. A deep green meadow lies behind the white title line.
#include "bake/art/backdrops/scenery.h"

namespace roamly::bake::backdrops {
namespace {

using namespace palette;

constexpr Color blossom = rgb(0xF9BCD0);
constexpr Color tulipColors[] = {rgb(0xE8504F), rgb(0xF8CB4A), rgb(0xF48FB4), rgb(0xFFF3DC)};

// The cap ends at 90 of the 100 units, but the sails turn about y = -72 and reach 60 from there,
// so the mill stands taller than `height` while they point up.
void drawWindmill(Canvas& canvas, Point foot, double height)
{
    canvas.placed({.at = foot, .scale = height / 100}, [&] {
        canvas.fill(path("M-22 0L-13-70H13L22 0Z"), cream);
        canvas.fill(path("M8 0L5-70H13L22 0Z"), sand);
        canvas.fill(path("M-16-69Q-14-88 0-90Q14-88 16-69Z"), orange);
        canvas.fill(path("M-8 0V-11A5 5 0 0 1 2-11V0Z") + capsule(box(-2, -38, 6, 10)), navy);
        for (int sail = 0; sail < 4; ++sail) {
            // Inside this placement the hub is the origin, so one sail is drawn four times, at 32,
            // 122, 212 and 302 degrees.
            canvas.placed({.at = {0, -72}, .rotation = 32.0 + sail * 90}, [&] {
                canvas.fill(rectangle({13, 0, 47, 13}), white.faded(0.9));
                canvas.stroke(path("M0 0H60V13H13V0M25 0V13M37 0V13M49 0V13"), rgb(0x6B4430), 1.2);
            });
        }
        canvas.fill(circle({0, -72}, 3.5), navy);
    });
}

void drawTulipRows(Canvas& canvas)
{
    // Lies above the crest of the field, so the strips narrow towards it but are clipped before
    // they meet.
    constexpr Point vanishing{430, 790};
    const Shape field = hills({876, 858, 856, 868, 884});
    canvas.fill(field, rgb(0x4C9F5C));
    canvas.clipped(field, [&] {
        for (int row = 0; row < 24; ++row) {
            // Strips start every 110 units along y = 960 and are 80 wide there, leaving 30 of
            // green between them. They run from -900 to 1710, far past both edges, because they
            // fan out from the vanishing point.
            const double x = -900 + row * 110;
            canvas.fill(polygon({vanishing, {x, 960}, {x + 80, 960}}), tulipColors[row % 4]);
        }
    });
}

// The origin is the base of the flower, with the stem running 110 down from it. The darker petal
// goes first, to stand behind the others.
void drawTulip(Canvas& canvas, const Placement& placement, Color color)
{
    canvas.placed(placement, [&] {
        canvas.stroke(line({}, {0, 110}), rgb(0x5DB36A), 3.5);
        canvas.fill(path("M0 80Q-24 56-20 22Q-2 44 0 80ZM0 90Q22 66 21 36Q4 54 0 90Z"),
                    rgb(0x45995A));
        canvas.fill(path("M0-31Q14-18 0 0Q-14-18 0-31Z"), darker(color, 0.16));
        canvas.fill(path("M-13-27Q-3-22 0-12Q3-22 13-27C18-6 10 4 0 4C-10 4-18-6-13-27Z"), color);
    });
}

// The twig grows rightwards from x = -10, so it suits the left edge as it is and the right edge
// when mirrored.
void drawBlossomBranch(Canvas& canvas)
{
    canvas.stroke(path("M-10 60Q40 46 70 14T130-22M36 40Q70 52 104 44M20 46Q26 10 18-24"),
                  rgb(0x5A3527), 5);
    for (const Point at : {Point{128, -24},
                           {96, -16},
                           {72, 16},
                           {104, 44},
                           {66, 52},
                           {18, -26},
                           {30, 10},
                           {8, 60}}) {
        // Petals are 72 degrees apart. Adding the blossom's own x as an angle turns each flower
        // differently without random numbers: the one at x = 18 starts at 18 degrees.
        for (int petal = 0; petal < 5; ++petal)
            canvas.fill(circle(at + polar(8, petal * 72 + at.x), 6.5),
                        lighter(blossom, petal * 0.09));
        canvas.fill(circle(at, 3.5), berry);
    }
}

} // namespace

void drawSpring(Canvas& canvas)
{
    drawCloud(canvas, {440, 690}, 170, 2, rgb(0xE4F4D9));
    drawBalloon(canvas, {385, 735}, 22, berry);
    canvas.fill(hills({770, 800, 826, 786, 752}), rgb(0x8CC58F));
    canvas.fill(hills({832, 812, 838, 834, 806}), rgb(0x65B172));
    for (const Point foot : {Point{150, 858}, {205, 852}, {262, 856}, {690, 872}})
        drawRoundTree(canvas, foot, 62, blossom);
    drawCottage(canvas, {488, 864}, 50, cream, orange);
    drawWindmill(canvas, {580, 874}, 165);
    // The field covers the foot of the windmill, so it has to follow it. Its strips are cut off at
    // y = 960, and the meadow drawn next hides that edge as long as its crest stays above it.
    drawTulipRows(canvas);
    canvas.fill(hills({918, 934, 940, 932, 916}),
                vertical(920, 1150, rgb(0x2A7C52), rgb(0x185A40)));
    drawRoundTree(canvas, {28, 1010}, 240, blossom);
    drawRoundTree(canvas, {758, 1020}, 210, blossom);

    Random random(6);
    // The farther row comes first and is slightly smaller: 1068 / 1100 gives 0.97. Even the
    // highest flower's stem reaches past the bottom of the screen at 1150, so no cut end shows.
    for (const double y : {1068.0, 1112.0}) {
        for (double x = 6; x < screenWidth; x += random.uniform(32, 48)) {
            // Values in braces are evaluated from left to right, so the height is drawn before the
            // angle. Building this with a plain function call could leave that order open.
            const Placement placement{
                {x, y + random.uniform(-14, 14)}, y / 1100, random.uniform(-9, 9)};
            drawTulip(canvas, placement, random.pick(tulipColors));
        }
    }
    canvas.placed({.at = {-8, 570}}, [&] { drawBlossomBranch(canvas); });
    canvas.placed({.at = {776, 530}, .mirrored = true}, [&] { drawBlossomBranch(canvas); });
}

} // namespace roamly::bake::backdrops
