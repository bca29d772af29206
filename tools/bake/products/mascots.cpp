/*
 * Paints cartoon figures from simple shapes, back to front, so the order of the calls decides what
 * hides what. The figures that take just a canvas are centred near the origin and reach about 100
 * units from it; a caller places and scales them, as drawCrownedHedgehog does with drawHedgehog.
 * Many symmetrical parts are written for the right side and doubled by withMirror. Eyes are drawn
 * one by one instead, so that their glints fall on the same side.
 */
#include "bake/products/mascots.h"

#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake::products {
namespace {

using namespace palette;

constexpr Color ink = rgb(0x2B1D2E);
constexpr Color blush = rgb(0xFF7B7B).faded(0.45);

// Mirrors at x = 0, so the half must be placed off the figure's axis and not around its own
// middle: a circle at (50, -36) gains one at (-50, -36).
Shape withMirror(const Shape& half)
{
    return half + half.mirrored();
}

void drawEye(Canvas& canvas, Point centre, double radius)
{
    canvas.fill(ellipse(centre, radius, radius * 1.2), ink);
    canvas.fill(circle(centre + Point{0.3, -0.45} * radius, radius * 0.36), white);
}

void drawMane(Canvas& canvas, double radius, double turn, Color color)
{
    // One lock for radius 1, pointing along x from 0.5 to 1; the head drawn later covers the empty
    // middle.
    const Shape lock = path("M.5-.24Q.9-.26 1 .04Q.8.26.5.24Z").scaled(radius);
    for (int i = 0; i < 14; ++i)
        canvas.fill(lock.rotated(turn + i * 360.0 / 14), color);
}

void drawTentacle(Canvas& canvas, const Shape& curl, Color color)
{
    canvas.stroke(curl, darker(color, 0.25), 19);
    canvas.stroke(curl, color, 15.5);
    // Dashes of length 0, spaced 11 apart, show just the pen's caps and make a row of suckers.
    canvas.stroke(curl, rgb(0xFFE3D1), Pen{.width = 5, .dashes = {0, 11}});
}

void drawQuills(Canvas& canvas, double radius, double turn, Color color)
{
    // Cuts the quills off below y = 80. The clip lies outside the rotation, so the cut stays level
    // whatever the turn.
    const Shape aboveTheFeet = rectangle({-110, -110, 220, 190});
    canvas.clipped(aboveTheFeet,
                   [&] { canvas.fill(star({}, radius, 22, 0.78).rotated(turn), color); });
}

void drawHedgehogFace(Canvas& canvas)
{
    constexpr Color fur = rgb(0xFBE3BD);
    canvas.fill(withMirror(circle({50, -36}, 14)), darker(fur, 0.08));
    canvas.fill(withMirror(circle({50, -36}, 8)), rgb(0xE9A391));
    canvas.fill(
        path("M0-34Q22-62 46-36Q66-12 62 28Q56 86 0 86Q-56 86-62 28Q-66-12-46-36Q-22-62 0-34Z"),
        vertical(-40, 90, fur, rgb(0xF2CB96)));
    drawEye(canvas, {-24, -12}, 7);
    drawEye(canvas, {24, -12}, 7);
    canvas.fill(withMirror(ellipse({40, 6}, 10, 7)), blush);
    canvas.fill(ellipse({0, 3}, 9, 6.5), ink);
    canvas.stroke(path("M-12 15Q0 26 12 15"), ink, 2.6);
}

} // namespace

void drawBerry(Canvas& canvas, Point centre, double radius, Color color)
{
    // Designed for radius 30: the ring of drupes reaches 18 + 11.5 = 29.5. A radius of 24 gives a
    // scale of 0.8.
    canvas.placed({.at = centre, .scale = radius / 30}, [&] {
        canvas.fill(withMirror(path("M0-22Q10-44 30-36Q20-18 0-22Z")), rgb(0x4FA34B));
        const auto drawDrupe = [&](Point at) {
            canvas.fill(circle(at, 11.5),
                        radial(at - Point{3, 4}, 15, lighter(color, 0.25), darker(color, 0.25)));
            canvas.fill(circle(at - Point{3.5, 4}, 2.4), white.faded(0.75));
        };
        for (int i = 0; i < 7; ++i)
            drawDrupe(polar(18, 90 + i * 360.0 / 7));
        drawDrupe({});
    });
}

void drawLion(Canvas& canvas)
{
    constexpr Color fur = rgb(0xFFCF5C);
    drawMane(canvas, 102, 0, rgb(0x96361A));
    // Locks are 360 / 14 = 25.7 degrees apart, so a turn of 13 sets these into the gaps of the
    // longer mane behind.
    drawMane(canvas, 88, 13, rgb(0xCE5E22));
    canvas.fill(withMirror(circle({44, -46}, 17)), fur);
    canvas.fill(withMirror(circle({44, -46}, 9)), rgb(0xE58A55));
    canvas.fill(
        path("M0-56C40-56 60-30 60 4C60 40 30 62 0 62C-30 62-60 40-60 4C-60-30-40-56 0-56Z"),
        vertical(-56, 62, lighter(fur, 0.2), rgb(0xF7B239)));
    canvas.fill(path("M-20-58Q-8-34 2-32Q0-42 6-46Q12-38 20-38Q16-50 22-58Q0-68-20-58Z"),
                rgb(0xCE5E22));
    canvas.fill(withMirror(ellipse({42, 14}, 10, 7)), blush);
    // The muzzle drawn next hides the upper part of this circle, and what shows below is the open
    // mouth.
    canvas.fill(ellipse({0, 40}, 13, 13), rgb(0xC9483D));
    canvas.fill(withMirror(ellipse({14, 25}, 18, 15)), cream);
    canvas.fill(path("M-13 9Q0 2 13 9Q10 21 0 24Q-10 21-13 9Z"), ink);
    canvas.fill(withMirror(circle({18, 25}, 1.3) + circle({24, 21}, 1.3) + circle({24, 29}, 1.3)),
                rgb(0x96361A));
    drawEye(canvas, {-24, -10}, 7);
    drawEye(canvas, {24, -10}, 7);
    canvas.stroke(withMirror(path("M16-27Q25-33 34-26")), rgb(0x96361A), 3);
}

void drawMoon(Canvas& canvas)
{
    canvas.fill(circle({}, 88), radial({-26, -20}, 130, rgb(0xFFF8D6), rgb(0xF4C65A)));
    canvas.fill(circle({-58, 40}, 10) + circle({-38, 62}, 6) + circle({56, 46}, 12) +
                    circle({70, 14}, 5),
                rgb(0xD9A23C).faded(0.4));
    canvas.stroke(withMirror(path("M18 2Q30 14 42 2")), ink, 4);
    canvas.fill(withMirror(ellipse({44, 22}, 12, 8)), blush);
    canvas.stroke(path("M-14 32Q0 46 14 32"), ink, 4);

    const Shape cap = path("M-80-38Q-62-104 8-102Q78-100 98-34Q84-56 66-62L70-52Q0-70-80-38Z");
    canvas.fill(cap, rgb(0x5A7BE0));
    canvas.clipped(cap, [&] {
        canvas.stroke(path("M-74-70Q-10-96 60-78M10-104Q60-104 96-62"), white.faded(0.35), 8);
    });
    canvas.stroke(path("M-80-34Q-4-68 72-46"), cream, 17);
    drawStar(canvas, {98, -24}, 16);
}

void drawOctopus(Canvas& canvas)
{
    constexpr Color skin = rgb(0xFF7A66);
    // Four curls and their mirror images make eight arms. They start between y = 8 and 20, under
    // the head drawn later, which reaches down to 34.
    for (const char* curl :
         {"M34 8C66 30 98 14 92-14C88-30 70-26 74-14", "M28 16C44 56 90 44 90 68C90 84 70 84 70 72",
          "M18 20C18 60 30 90 48 88", "M8 20C14 56-22 60-14 88"}) {
        drawTentacle(canvas, path(curl), skin);
        drawTentacle(canvas, path(curl).mirrored(), skin);
    }
    canvas.fill(
        path("M0-96C44-96 64-62 62-26C60 12 36 34 0 34C-36 34-60 12-62-26C-64-62-44-96 0-96Z"),
        vertical(-96, 34, lighter(skin, 0.25), skin));
    canvas.fill(circle({-28, -72}, 7) + circle({-42, -58}, 4) + circle({-12, -82}, 3.5),
                white.faded(0.4));
    canvas.fill(withMirror(ellipse({23, -24}, 16, 18)), white);
    drawEye(canvas, {-20, -22}, 8);
    drawEye(canvas, {20, -22}, 8);
    canvas.fill(withMirror(ellipse({43, 0}, 9, 6)), berry.faded(0.3));
    canvas.fill(path("M-14 2Q0 7 14 2Q11 20 0 20Q-11 20-14 2Z"), ink);
}

void drawHedgehog(Canvas& canvas)
{
    constexpr Color paw = rgb(0xDDA873);
    drawQuills(canvas, 102, 0, rgb(0x5B3822));
    // The step between quills is 360 / 22 = 16.4 degrees, so a turn of 8 shows these between the
    // outer ones.
    drawQuills(canvas, 88, 8, rgb(0x8A5A34));
    drawHedgehogFace(canvas);
    // The feet cover part of the cut at y = 80. The paws come after the berry so that they seem to
    // hold it.
    canvas.fill(withMirror(ellipse({34, 86}, 17, 10)), paw);
    drawBerry(canvas, {0, 58}, 24, berry);
    canvas.fill(withMirror(ellipse({27, 54}, 12, 9)), paw);
}

void drawCrownedHedgehog(Canvas& canvas)
{
    // Shrinking and lowering bring the top of the quills from about -102 to -102 * 0.9 + 10 =
    // -81.8, which makes room for the crown.
    canvas.placed({.at = {0, 10}, .scale = 0.9}, [&] { drawHedgehog(canvas); });
    canvas.placed({.at = {6, -62}, .rotation = 9}, [&] {
        canvas.outlined(path("M-34 10L-42-30L-19-12L0-38L19-12L42-30L34 10Q0 2-34 10Z"),
                        vertical(-38, 10, lighter(gold, 0.45), gold), darker(gold, 0.3), 1.5);
        canvas.fill(withMirror(circle({42, -30}, 5)) + circle({0, -38}, 5.5), cream);
        canvas.fill(circle({0, -6}, 6), berry);
        canvas.fill(withMirror(circle({21, -1}, 3.5)), teal);
    });
}

void drawMug(Canvas& canvas)
{
    // The body stands left of centre to leave room for the handle; its rim from -66 to 66 lands on
    // -78 and 54, the ends of the gradient below.
    constexpr double axis = -12;
    for (const double x : {-42.0, -12.0, 18.0})
        canvas.stroke(path("M0-64C-12-76 12-84 0-98").moved({x, 0}), white.faded(0.6), 6);
    // Both ends lie inside the body's outline, so the body drawn next covers them.
    canvas.stroke(path("M50-22C104-30 104 58 46 52"), sand, 17);

    const Shape body = path("M-66-44L66-44L62 70C58 96-58 96-62 70Z").moved({axis, 0});
    canvas.fill(body, linear({-78, 0}, {54, 0}, {{0, sand}, {0.3, white}, {1, darker(sand, 0.1)}}));
    canvas.clipped(body, [&] {
        drawAirmailStripes(canvas, path("M-80 56Q-12 84 56 56L56 69Q-12 97-80 69Z"), 12);
    });
    canvas.outlined(ellipse({axis, -44}, 62, 11), vertical(-55, -33, rgb(0x3E2415), rgb(0x7A4A28)),
                    navy, 4);
    canvas.outlined(circle({axis, 17}, 36), sky, navy, 3);
    drawBrannicHead(canvas, {axis, 17}, 58);
}

} // namespace roamly::bake::products
