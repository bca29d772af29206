// Autumn: a train crosses a wooded valley. Its mist lies behind the dark title line.
#include "bake/art/backdrops/scenery.h"

namespace roamly::bake::backdrops {
namespace {

using namespace palette;

// drawWood picks from these at random, while drawAutumn takes entries 0 and 1 by index for its two
// big trees, so reordering them recolours both.
constexpr Color foliage[] = {rgb(0xF2B134), rgb(0xD9482B), rgb(0xE9822E), rgb(0xB5372F)};
constexpr Color mist = rgb(0xFCEBCB);
// Shared by the top of the viaduct and the placement of the train, so the two move together.
constexpr double railLevel = 846;

void drawViaduct(Canvas& canvas)
{
    constexpr double span = 64;
    Shape arches;
    // The first arch is centred at x = 32 and the next ones follow every 64, which gives twelve
    // across 768. Each is 46 wide and leaves a pier of 18. Their lower ends, at 1012, disappear
    // behind the mist that drawAutumn fills from 962 down.
    for (double x = span / 2; x < screenWidth; x += span)
        arches += capsule({x - 23, railLevel + 16, 46, 150});
    canvas.fill(rectangle({0, railLevel, screenWidth, 170}).minus(arches), rgb(0x8F4A36));
    canvas.fill(rectangle({0, railLevel, screenWidth, 5}), rgb(0x6E3529));
}

// The rails are at y = 0 and the engine spans x = 0 to 62, heading right. The carriages trail at x
// = -60, -120 and -180, each 56 long with a gap of 4.
void drawTrain(Canvas& canvas)
{
    for (int carriage = 1; carriage <= 3; ++carriage) {
        const double x = -60.0 * carriage;
        canvas.fill(rectangle({x, -25, 56, 21}, 4), rgb(0x24564F));
        for (int window = 0; window < 4; ++window)
            canvas.fill(rectangle({x + 6 + window * 12, -20, 8, 8}, 1.5), rgb(0xFFE3A0));
        canvas.fill(circle({x + 11, -3}, 3.5) + circle({x + 45, -3}, 3.5), navy);
    }
    canvas.fill(path("M0-4V-30H20V-22H40V-34H48V-22Q58-20 56-9L62-2Z"), navy);
    canvas.fill(rectangle({5, -25, 9, 8}, 1.5), rgb(0xFFE3A0));
    canvas.fill(circle({12, -6}, 6) + circle({28, -5}, 5) + circle({42, -5}, 5), red);
    // Smoke drifts back and up while it grows and thins: the last puff is at (-45, -69) with
    // radius 15 and opacity 0.25. Opacity falls by 0.13 a puff, so a longer trail needs a smaller
    // step.
    for (int puff = 0; puff < 6; ++puff)
        canvas.fill(circle({40.0 - puff * 17, -44.0 - puff * 5}, 6 + puff * 1.8),
                    cream.faded(0.9 - puff * 0.13));
}

void drawWood(Canvas& canvas, double y, double height, int seed)
{
    Random random(seed);
    // Positions, sizes, kinds and colours all come from one sequence of random numbers, so an
    // extra draw anywhere in the loop changes every tree after it. The loop runs one tree height
    // past the right edge to keep that side filled.
    for (double x = 0; x < screenWidth + height; x += height * random.uniform(0.45, 0.7)) {
        const Point foot{x, y + random.uniform(0, 12)};
        const double size = height * random.uniform(0.85, 1.15);
        if (random.between(0, 4) == 0)
            drawPine(canvas, foot, size * 1.1, rgb(0x4B6340));
        else
            drawRoundTree(canvas, foot, size, random.pick(foliage));
    }
}

} // namespace

void drawAutumn(Canvas& canvas)
{
    drawBirds(canvas, {610, 625}, 7, rgb(0x7A3524));
    drawBalloon(canvas, {82, 570}, 32, rgb(0x9C2F33));
    canvas.fill(hills({742, 772, 812, 752, 716}), rgb(0xE3985A));
    canvas.fill(hills({800, 826, 834, 806, 790}), rgb(0xCF7846));
    // Painted from far to near: this wood stands behind the viaduct, the mist then swallows the
    // viaduct's foot, and the second wood rises in front of the mist.
    drawWood(canvas, 920, 58, 3);
    drawViaduct(canvas);
    canvas.placed({.at = {470, railLevel}}, [&] { drawTrain(canvas); });

    canvas.fill(cloudBank(945, 24, 7), mist.faded(0.5));
    canvas.fill(cloudBank(962, 26, 2), vertical(940, 1090, mist, rgb(0xF6D5A0)));
    drawWood(canvas, 1108, 84, 9);
    canvas.fill(hills({1070, 1100, 1116, 1104, 1072}),
                vertical(1070, 1150, rgb(0x8F4527), rgb(0x66301F)));
    drawRoundTree(canvas, {4, 1110}, 290, foliage[1]);
    drawRoundTree(canvas, {768, 1112}, 280, foliage[0]);
}

} // namespace roamly::bake::backdrops
