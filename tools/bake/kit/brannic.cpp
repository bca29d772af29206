// Brannic: a barrel-chested captain with a ginger moustache.
#include "bake/kit/figureLimbs.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"

namespace roamly::bake {
namespace {

using namespace figures;
using namespace palette;

// Shared between the parts: skin colours the face and the hands, uniform the jacket and the
// sleeves.
constexpr Color skin = rgb(0xF6C6A0);
constexpr Color ginger = rgb(0xC9642B);
constexpr Color uniform = rgb(0x23497A);

// Painted from back to front: the ears lie half under the face, the moustache follows the smile,
// and the nose covers the middle of the moustache. Paired features are given for the right side
// and mirrored across x = 0.
void drawFace(Canvas& canvas)
{
    canvas.fill(withMirrorImage(circle({46, 4}, 11)), darker(skin, 0.08));
    canvas.fill(path("M-43-34H43C46 0 50 26 36 42C22 58-22 58-36 42C-50 26-46 0-43-34Z"), skin);
    canvas.fill(withMirrorImage(path("M46-32L48 0Q42 10 38 4L35-32Z")), ginger);
    canvas.fill(withMirrorImage(ellipse({29, 14}, 10, 7)), rgb(0xEE8C7A).faded(0.55));
    drawEyes(canvas, {0, -3}, 17, rgb(0x3B86C4));
    canvas.stroke(withMirrorImage(path("M10-16Q19-21 28-14")), ginger, 5.5);
    drawSmile(canvas, {0, 30}, 16);
    const Shape moustache =
        withMirrorImage(path("M0 17C14 9 24 24 35 22Q42 20 42 13C52 30 30 42 0 28Z"));
    canvas.outlined(moustache, vertical(12, 36, lighter(ginger, 0.15), ginger), darker(ginger, 0.2),
                    0.8);
    canvas.fill(ellipse({0, 12}, 10, 8.5), rgb(0xEDA282));
    canvas.fill(ellipse({-2.5, 9}, 3.5, 2.2), white.faded(0.45));
}

// Uses the coordinates of the face, where y grows downwards. The crown goes first, so that the
// band and the peak cover its lower edge.
void drawCap(Canvas& canvas)
{
    canvas.outlined(path("M-45-40C-72-58-58-70-30-76Q0-86 30-76C58-70 72-58 45-40Z"),
                    vertical(-80, -42, white, rgb(0xD9E3EE)), rgb(0xA9BDD1), 1);
    canvas.fill(path("M-47-46Q0-56 47-46L46-30H-46Z"), navy);
    canvas.fill(path("M-49-30Q0-42 49-30C34-18-34-18-49-30Z"), darker(navy, 0.5));
    canvas.stroke(path("M-44-35Q0-44 44-35"), gold, 3);
    canvas.stroke(path("M-26-29Q-14-33 0-33"), white.faded(0.35), 2);
    drawWings(canvas, {0, -60}, 58);
    canvas.outlined(circle({0, -60}, 7), red, gold, 2.5);
}

void drawHead(Canvas& canvas)
{
    drawFace(canvas);
    // The cap leans 3 degrees more than the head. In the full figure, where the head is itself
    // tilted by 3, it ends up 6 degrees off the body's axis.
    canvas.placed({.at = {0, -3}, .rotation = -3}, [&] { drawCap(canvas); });
}

// The origin lies on the ground between the feet, so heights are negative. The trousers reach up
// to -140 and the jacket down to about -115 in the middle, an overlap that keeps the waist closed.
void drawBody(Canvas& canvas)
{
    canvas.fill(withMirrorImage(path("M0-140H50L38-18H8L3-112H0Z")), navy);
    canvas.fill(withMirrorImage(path("M7-22H38Q60-18 60-4Q60 0 55 0H7Z")), rgb(0x4A2C22));
    canvas.stroke(withMirrorImage(path("M40-15Q48-14 52-9")), white.faded(0.3), 2.5);

    const Shape jacket =
        path("M-22-288L-52-276C-70-240-70-170-58-122Q0-108 58-122C70-170 70-240 52-276L22-288Z");
    // Light on the left and dark on the right; a mirrored figure has its shading mirrored too.
    canvas.fill(jacket,
                linear({-66, 0}, {66, 0},
                       {{0, lighter(uniform, 0.06)}, {0.6, uniform}, {1, darker(uniform, 0.2)}}));
    canvas.fill(path("M-23-290H23L0-218Z"), white);
    canvas.fill(path("M-6-274H6L3-265L8-238L0-222L-8-238L-3-265Z"), red);
    // The lapels come after the shirt and the tie, so that they cover the slanting edges of the
    // white.
    canvas.fill(withMirrorImage(path("M23-288L37-262L28-257L33-247L0-212Z")), navy);
    canvas.stroke(path("M0-212L-8-200V-117"), navy, 2);
    for (const double y : {-196, -170, -144})
        canvas.outlined(withMirrorImage(circle({21, y}, 4.5)), gold, darker(gold, 0.35), 1);
    drawWings(canvas, {38, -226}, 30);
}

} // namespace

void drawBrannic(Canvas& canvas, Point feet, double height, Pose pose, bool mirrored)
{
    // The parts are drawn in units in which the figure is figureHeight tall, and the scale brings
    // them to the height asked for. The arms come last, so they can pass in front of the jacket.
    canvas.placed({.at = feet, .scale = height / figureHeight, .mirrored = mirrored}, [&] {
        drawBody(canvas);
        canvas.placed({.at = {0, -333}, .rotation = -3}, [&] { drawHead(canvas); });
        drawArms(
            canvas, pose,
            {.shoulder = {52, -261}, .width = 29, .cloth = uniform, .cuff = gold, .hand = skin});
    });
}

void drawBrannicHead(Canvas& canvas, Point centre, double size)
{
    // The head runs from about -84 at the top of the cap to 54 at the chin, roughly 140 units with
    // the middle at -15. Hence the divisor, and the shift by 15 that puts this middle on the given
    // centre.
    const double scale = size / 140;
    canvas.placed({.at = centre + Point{0, 15 * scale}, .scale = scale}, [&] { drawHead(canvas); });
}

} // namespace roamly::bake
