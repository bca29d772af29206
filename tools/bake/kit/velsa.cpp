// Velsa: a navigator with a cloud of curls, flying goggles and a scarf that is always in the wind.
#include "bake/kit/figureLimbs.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"

namespace roamly::bake {
namespace {

using namespace figures;
using namespace palette;

constexpr Color skin = rgb(0xBF8058);
constexpr Color hair = rgb(0x38221F);
constexpr Color coat = rgb(0xD9553A);
constexpr Color leather = rgb(0x74452B);

// Eleven curls, from 135 to 405 degrees in steps of 27. As y grows downwards, the gap between 45
// and 135 degrees is at the bottom, under the face.
void drawCurls(Canvas& canvas)
{
    Shape curls = circle({0, -10}, 48);
    for (int angle = 135; angle <= 405; angle += 27)
        curls += circle(Point{0, -8} + polar(45, angle), 18);
    // One fill for the joined shape. The lighter arcs then pick out the single curls.
    canvas.fill(curls, hair);
    for (int angle = 135; angle <= 405; angle += 27)
        canvas.stroke(arc(Point{0, -8} + polar(48, angle), 8, angle - 80, angle + 30),
                      lighter(hair, 0.16), 2);
}

// Painted from back to front: the rings and ears come first so that the face covers their inner
// parts, and the fringe comes after the face to cover the forehead.
void drawFace(Canvas& canvas)
{
    canvas.stroke(withMirrorImage(circle({39, 21}, 7)), gold, 2.5);
    canvas.fill(withMirrorImage(circle({37, 8}, 8)), darker(skin, 0.08));
    // A minus sign also separates numbers here, so "M-37-14" is the point (-37, -14).
    canvas.fill(path("M-37-14C-37-48 37-48 37-14C40 22 22 47 0 47C-22 47-40 22-37-14Z"), skin);
    canvas.fill(path("M-40-2C-44-52 44-56 40-2Q32-12 30-24Q20-20 "
                     "12-30Q-2-20-16-27Q-22-20-30-22Q-32-10-40-2Z"),
                hair);
    canvas.fill(withMirrorImage(ellipse({24, 18}, 8, 5.5)), rgb(0xD9584F).faded(0.45));
    drawEyes(canvas, {0, 2}, 16, rgb(0x5E3A22));
    canvas.stroke(withMirrorImage(path("M8-1C10-9 21-10 24-2L28-5")), hair, 2.4);
    canvas.stroke(withMirrorImage(path("M10-14Q17-18 24-13")), hair, 2.4);
    canvas.stroke(path("M-4 15Q0 19 4 15"), darker(skin, 0.28), 2);
    drawSmile(canvas, {0, 24}, 14);
}

void drawGoggles(Canvas& canvas)
{
    // The strap comes before the lenses, which hide its middle.
    canvas.stroke(path("M-52-30Q0-60 52-30"), leather, 9);
    for (const double x : {-17, 17}) {
        canvas.outlined(ellipse({x, -47}, 12.5, 10.5), vertical(-57, -37, rgb(0xD6F3F7), teal),
                        gold, 4);
        canvas.stroke(line({x - 6, -45}, {x + 1, -52}), white.faded(0.8), 2.4);
    }
}

// The order matters: curls behind the face, goggles over the fringe.
void drawHead(Canvas& canvas)
{
    drawCurls(canvas);
    drawFace(canvas);
    drawGoggles(canvas);
}

// The ground is at y = 0 and the body rises into negative y. Most parts are given for one side and
// mirrored.
void drawBody(Canvas& canvas)
{
    canvas.fill(withMirrorImage(path("M3-140H32L26-60H7Z")), navy);
    // The boots start at -72, above the trouser ends at -60, so no gap shows.
    canvas.fill(withMirrorImage(path("M6-72H28L26-22Q46-16 46-3Q46 0 42 0H7Z")), leather);
    canvas.fill(withMirrorImage(rectangle({4, -78, 26, 11}, 4)), lighter(leather, 0.45));

    canvas.fill(rectangle(box(0, -296, 20, 30)), darker(skin, 0.12));
    // Reaches down over the trouser tops and up over the neck. The shading runs across the full
    // width of the hem, from -56 to 56.
    canvas.fill(path("M-14-288L-38-278C-42-250-32-230-27-210C-40-186-52-150-56-120Q0-104 56-120"
                     "C52-150 40-186 27-210C32-230 42-250 38-278L14-288Z"),
                linear({-56, 0}, {56, 0},
                       {{0, lighter(coat, 0.1)}, {0.55, coat}, {1, darker(coat, 0.15)}}));
    canvas.stroke(path("M0-275V-113M-22-186L-30-120M22-186L30-120"), darker(coat, 0.2), 1.6);
    // The wider step between -230 and -184 leaves room for the belt at -208.
    for (const double y : {-250, -230, -184, -162})
        canvas.fill(circle({7, y}, 3.2), cream);
    canvas.fill(rectangle(box(0, -208, 58, 12), 3), leather);
    canvas.stroke(rectangle(box(0, -208, 14, 13), 3), gold, 3);
}

void drawScarfEnds(Canvas& canvas)
{
    canvas.fill(path("M-10-290C-40-306-58-284-92-304L-85-290L-96-281C-62-268-40-286-10-278Z"),
                darker(gold, 0.1));
}

} // namespace

void drawVelsa(Canvas& canvas, Point feet, double height, Pose pose, bool mirrored)
{
    // Everything inside is in figure units with the feet at the origin. A height of twice
    // `figureHeight` doubles it all.
    canvas.placed({.at = feet, .scale = height / figureHeight, .mirrored = mirrored}, [&] {
        // First, so that the body hides where the ends begin.
        drawScarfEnds(canvas);
        drawBody(canvas);
        // Over the coat's collar but under the chin, so it must stand between body and head.
        canvas.fill(path("M-21-295Q0-285 "
                         "21-295L24-282Q0-264-24-282ZM-14-278L-25-244L-15-248L-9-240L-2-274Z"),
                    gold);
        canvas.placed({.at = {0, -343}, .rotation = 4}, [&] { drawHead(canvas); });
        drawArms(canvas, pose,
                 {.shoulder = {35, -269}, .width = 20, .cloth = coat, .cuff = gold, .hand = skin});
    });
}

void drawVelsaHead(Canvas& canvas, Point centre, double size)
{
    const double scale = size / 125;
    // The head reaches from -71 at the top curl to 47 at the chin, so its middle is at -12. Moving
    // it down by 12 units puts that middle on `centre`: a size of 250 gives a scale of 2 and a
    // move of 24.
    canvas.placed({.at = centre + Point{0, 12 * scale}, .scale = scale}, [&] { drawHead(canvas); });
}

} // namespace roamly::bake
