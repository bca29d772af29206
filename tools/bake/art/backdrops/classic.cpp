// Classic: cruising above the clouds. The palest of them lie behind the dark title line.
#include "bake/art/backdrops/scenery.h"

namespace roamly::bake::backdrops {

using namespace palette;

void drawClassic(Canvas& canvas)
{
    drawCloud(canvas, {70, 690}, 210, 1, rgb(0xBFE0F5));
    drawCloud(canvas, {720, 740}, 200, 2, rgb(0xD3EAF8));
    // The trail fades in from the left edge and is strongest at (370, 712), behind the airliner
    // that is drawn next, so moving the plane means moving this end too.
    canvas.stroke(path("M-10 800C120 810 250 770 370 712"),
                  linear({0, 0}, {370, 0}, {{0, white.faded(0)}, {1, white.faded(0.85)}}), 7);
    canvas.placed({.at = {468, 676}, .rotation = -19}, [&] { drawAirliner(canvas, {}, 200); });
    drawBalloon(canvas, {80, 560}, 34, orange);
    drawBalloon(canvas, {688, 575}, 24, gold);

    // The peaks end in flat bases at y = 960, 972 and 962. The cloud banks hide these, which is
    // why they come afterwards. Each bank fills down to the bottom of the screen, so they must run
    // from the highest to the lowest.
    drawPeak(canvas, {{250, 790}, 170, rgb(0x7FAAD3), rgb(0xF2F8FD)});
    drawPeak(canvas, {{130, 752}, 220, rgb(0x6898C8), white});
    drawPeak(canvas, {{660, 772}, 190, rgb(0x6898C8), white});

    canvas.fill(cloudBank(915, 36, 3), vertical(850, 950, rgb(0xD9ECF9), rgb(0xB6D8F0)));
    canvas.fill(cloudBank(958, 44, 8), vertical(900, 1080, white, rgb(0xE3F0FA)));
    canvas.fill(cloudBank(1085, 42, 5), vertical(1010, 1150, rgb(0xCCE4F6), rgb(0xA9CFEC)));
    canvas.fill(cloudBank(1160, 46, 11), vertical(1070, 1150, rgb(0x93C2E7), rgb(0x72ADDD)));
}

} // namespace roamly::bake::backdrops
