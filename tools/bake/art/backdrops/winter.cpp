// Winter: an alpine village at dusk. Its dark lake lies behind the white title line.
#include "bake/art/backdrops/scenery.h"

namespace roamly::bake::backdrops {
namespace {

using namespace palette;

constexpr Color snow = rgb(0xF1F6FD);
constexpr Color fir = rgb(0x1F5560);

// The two paler peaks go first, to look farther off than the bluer pair in front of them.
void drawMountains(Canvas& canvas)
{
    drawPeak(canvas, {{330, 715}, 220, rgb(0x93A5CE), rgb(0xF4E9F0)});
    drawPeak(canvas, {{735, 690}, 250, rgb(0x93A5CE), rgb(0xF4E9F0)});
    drawPeak(canvas, {{120, 615}, 330, rgb(0x5E79AD), snow});
    drawPeak(canvas, {{560, 665}, 280, rgb(0x6B85B8), snow});

    canvas.stroke(path("M-5 560Q380 720 773 610"), navy.faded(0.45), 1.4);
    // The cable passes x = 676 at a height of about 634, so the cabin hangs from it there. A new
    // curve needs a new position here.
    canvas.placed({.at = {676, 634}}, [&] {
        canvas.stroke(line({}, {0, 16}), navy, 2);
        canvas.fill(rectangle(box(0, 30, 38, 30), 8), red);
        canvas.fill(rectangle(box(-8, 26, 12, 11), 2) + rectangle(box(8, 26, 12, 11), 2),
                    rgb(0xFFE3A0));
    });
}

void drawVillage(Canvas& canvas)
{
    Random random(4);
    // All these pines stand at y = 900. The snowfield painted next has its lowest crest at 897 and
    // so buries their feet.
    for (double x = 0; x < screenWidth; x += random.uniform(13, 24))
        drawPine(canvas, {x, 900}, random.uniform(46, 78), rgb(0x41688F));
    canvas.fill(hills({868, 886, 897, 890, 866}), vertical(860, 945, snow, rgb(0xC3D4EE)));
    drawCottage(canvas, {210, 918}, 58, rgb(0xB4513D), white);
    drawCottage(canvas, {292, 927}, 48, rgb(0xD99A45), white);
    drawCottage(canvas, {478, 926}, 54, rgb(0x4E7F86), white);
    drawCottage(canvas, {560, 916}, 62, rgb(0x9A5B44), white);
    canvas.fill(rectangle({372, 858, 28, 68}), rgb(0xE8D3B4));
    // The right side of the tower in shade: it overlays the last 10 units of the lighter wall, and
    // the spire then covers the top of both.
    canvas.fill(rectangle({390, 858, 10, 68}), rgb(0xC5AE94));
    canvas.fill(path("M367 860L386 806L405 860Z"), rgb(0x9C3B39));
    canvas.fill(circle({383, 875}, 6) + capsule(box(383, 912, 10, 22)), rgb(0xF5B52E));
}

// The water fills everything down to the bottom of the screen, and the near shore exists only once
// drawWinter lays its snowbanks over it. The glints, at y = 1012 to 1036, sit above that snow and
// below the title line.
void drawLake(Canvas& canvas)
{
    canvas.fill(hills({930, 941, 938, 942, 930}),
                vertical(935, 1060, rgb(0x3A5A8E), rgb(0x274470)));
    for (const Rect& glint :
         {box(230, 1012, 120, 3), box(470, 1022, 160, 3), box(350, 1036, 90, 3)})
        canvas.fill(capsule(glint), white.faded(0.2));
}

} // namespace

void drawWinter(Canvas& canvas)
{
    drawMountains(canvas);
    drawVillage(canvas);
    drawLake(canvas);
    // The bluer bank goes first, and the brighter one in front leaves a band of it showing.
    canvas.fill(hills({1005, 1052, 1078, 1058, 1010}),
                vertical(1010, 1150, rgb(0xCBDBF2), rgb(0xA9BFE2)));
    canvas.fill(hills({1075, 1085, 1118, 1104, 1068}), vertical(1070, 1150, snow, rgb(0xD5E2F5)));
    // The snowy firs follow the banks they stand on. The tall ones are near the screen's sides,
    // which keeps the view of the village open.
    drawPine(canvas, {30, 1100}, 330, fir, true);
    drawPine(canvas, {112, 1122}, 135, fir, true);
    drawPine(canvas, {742, 1096}, 300, fir, true);
    drawPine(canvas, {668, 1124}, 140, fir, true);
}

} // namespace roamly::bake::backdrops
