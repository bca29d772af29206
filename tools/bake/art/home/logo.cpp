// The poster at the back of the envelope. The play card hides all of it below y = -190 until the
// player pushes the card down, which uncovers the crew as far as y = 75.
#include "bake/art/home/home.h"
#include "bake/kit/figures.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/palette.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake::home {
namespace {

using namespace palette;

// Left, top, width and height. The poster is therefore centred on x = 0 and runs from y = -430
// down to 442.
constexpr Rect poster{-230, -430, 460, 872};

void drawDawn(Canvas& canvas)
{
    canvas.fill(linear({0, -440}, {0, 30},
                       {{0, rgb(0x122B4A)},
                        {0.3, rgb(0x1A5590)},
                        {0.56, rgb(0x2C9CB8)},
                        {0.8, rgb(0xF8D68A)},
                        {1, rgb(0xF29A52)}}));
    // The rays start 10 above the sun's centre and go down before its halo and disc, which hide
    // the point where they meet.
    canvas.fill(sunburstShape({0, -40}, 520, 22), white.faded(0.07));
    canvas.fill(circle({0, -30}, 104), cream.faded(0.3));
    canvas.fill(circle({0, -30}, 82), vertical(-110, 20, cream, lighter(gold, 0.35)));
    // Only the first star names its type. The list is deduced from that entry, and the plain
    // braces after it are converted to the same pair.
    for (const auto& [at, radius] : {std::pair{Point{-192, -396}, 8.0},
                                     {{-166, -408}, 4.0},
                                     {{-196, -352}, 4.5},
                                     {{192, -346}, 6.0},
                                     {{-76, -408}, 3.5}})
        canvas.fill(sparkleShape(at, radius), lighter(gold, 0.5));

    drawCloud(canvas, {-186, -178}, 130, 1, cream);
    drawCloud(canvas, {190, -182}, 120, 2, cream);
}

// Paints from far to near: the plane, a pale ridge, the hill, then the crew in front of it.
void drawCrew(Canvas& canvas)
{
    drawAirliner(canvas, {0, -128}, 150);
    canvas.fill(blob({{-300, 10}, {-150, -14}, {0, 16}, {160, -20}, {300, 10}, {0, 200}}),
                lighter(green, 0.25));
    // A circle this large reads as a gentle hill. Its top is at 730 - 705 = 25, and at x = 128 its
    // edge has sunk only to about 37, so the crew's y = 62 lies on the green on both sides.
    canvas.fill(circle({0, 730}, 705), vertical(25, 200, green, darker(green, 0.4)));
    drawBrannic(canvas, {-128, 62}, 215, Pose::wave);
    drawVelsa(canvas, {128, 62}, 205, Pose::wave, true);
}

void drawLogo(Canvas& canvas)
{
    // The trail stops at x = 156, short of the plane, which is centred at 184 on the same height.
    canvas.stroke(path("M-40 -398 C20 -416 100 -392 156 -394"), cream.faded(0.7),
                  Pen{.width = 2.6, .dashes = {0, 8}});
    canvas.fill(planeShape({184, -394}, 42, -14), cream);
    drawWordmark(canvas, {0, -320});
    drawText(canvas, "THE WORD SEARCH THAT TRAVELS", {0, -211},
             {.size = 16, .color = white, .tracking = 0.1, .maxWidth = 300});
}

} // namespace

// The cream sheet goes down first and the picture is clipped 9 units inside it, which leaves a
// cream border. The dawn must come before the crew and the lettering because it covers the whole
// clip. The grain is drawn after the clip has ended, so it is not confined to the picture.
void drawLogoPanel(Canvas& canvas)
{
    canvas.shadow(rectangle(poster, 24), {.blur = 7, .offset = {0, 0}});
    canvas.fill(rectangle(poster, 24), cream);
    canvas.clipped(rectangle(inset(poster, 9), 16), [&] {
        drawDawn(canvas);
        drawCrew(canvas);
        drawLogo(canvas);
    });
    drawGrain(canvas, 0.6);
}

} // namespace roamly::bake::home
