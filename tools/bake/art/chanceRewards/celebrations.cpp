// What pops up for the middle of a flight, a finished streak and a hint earned with coins.
#include "bake/art/chanceRewards/parts.h"

namespace roamly::bake::chanceRewards {
namespace {

using namespace palette;

// Layers are painted from the back: rays out to 310, half the 620 canvas, then a disc of radius
// 206 that hides their inner part, then the ring of stars on what is left.
void drawRingOfStars(Canvas& canvas)
{
    constexpr int stars = 16;
    drawSunburst(canvas, {}, 310, gold.faded(0.85), stars * 2);
    canvas.fill(circle({}, 206), gold);
    for (int i = 0; i < stars; ++i) {
        // Sixteen stars stand 22.5 degrees apart, and the sparkles take the half steps: star 1 is
        // at 22.5, its sparkle at 33.75. Adding a constant 90 to the star's own angle keeps its
        // tilt to the centre the same all the way round.
        const double angle = 360.0 * i / stars;
        canvas.placed({polar(236, angle), 1, angle + 90}, [&] { drawStar(canvas, {}, 27); });
        canvas.fill(sparkleShape(polar(272, angle + 180.0 / stars), 13), cream);
    }
}

void drawMidFlightTitle(Canvas& canvas)
{
    drawRibbon(canvas, box(0, 44, 330, 54), "REWARD", red);
    drawScriptTitle(canvas, "Mid-Flight", {0, -27}, {80, navy, 440, -2});
    // The loop variable is a double though the list holds ints, so side * 196 can stand inside the
    // point's braces without a narrowing error.
    for (const double side : {-1, 1})
        drawStar(canvas, {side * 196, 40}, 20);
}

void drawStreakPlaque(Canvas& canvas)
{
    const Shape plaque = rectangle(inset(canvas.bounds(), 12), 24);
    canvas.shadow(plaque, {.blur = 8, .offset = {0, 2}});
    // The radiance has no outline of its own, so the clip gives it the plaque's shape; the gold
    // stroke follows and covers the cut edge.
    canvas.clipped(plaque, [&] { drawRadiance(canvas, {0, 10}, 260, purple); });
    canvas.stroke(plaque, gold, 7);
    canvas.stroke(rectangle(inset(canvas.bounds(), 25), 14), cream, Pen{4, {0, 13}});
    drawScriptTitle(canvas, "Seven days in a row!", {0, -62}, {50, darker(purple, 0.4), 370, 0});
    drawText(canvas, "Here comes your Reward Ticket", {0, 83},
             {.size = 25, .color = cream, .maxWidth = 360});
}

void drawCoinReward(Canvas& canvas)
{
    drawSunburst(canvas, {0, -20}, 275, gold.faded(0.9), 24);
    drawEnamel(canvas, circle({0, -20}, 150), berry, gold, 9);
    // The glow fades to nothing at its own rim, so no edge shows even at y -180, which is 10 above
    // the top of the enamel disc.
    canvas.fill(circle({0, -50}, 130), radial({0, -50}, 130, cream.faded(0.75), cream.faded(0)));
    drawBulb(canvas, {0, -32}, 200);
    for (const double side : {-1, 1}) {
        drawGoldCoin(canvas, {side * 196, 30}, 34);
        drawGoldCoin(canvas, {side * 158, 78}, 44);
        drawGoldCoin(canvas, {side * 92, 108}, 38);
    }
    drawScriptTitle(canvas, "Free Hint!", {0, -212}, {108, berry, 460});
    // Drawn after the coins, so that the ribbon, from y 127 to 205, covers their lower edges.
    drawRibbon(canvas, box(0, 166, 500, 78), "COIN COLLECTOR", red);
    drawText(canvas, "Every 43 coins earn you a hint", {0, 242},
             {.size = 32, .color = white, .maxWidth = 470, .outline = 4});
}

} // namespace

void addCelebrations(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/ringOfStars2.png", {620, 620}, drawRingOfStars);
    addImage(jobs, "gfx/misc/midFlightRewardText.png", {485, 145}, drawMidFlightTitle);
    addImage(jobs, "gfx/panels/finishedStreakPanel.png", {462, 262}, drawStreakPlaque);
    // This ribbon is measured from the canvas, 480 by 77 here, and follows a change of size; the
    // drawings with fixed coordinates do not.
    addImage(jobs, "gfx/panels/finishedStreakText.png", {486, 87}, [](Canvas& canvas) {
        drawRibbon(canvas, inset(canvas.bounds(), 3, 5), "STREAK COMPLETE", red);
    });
    addImage(jobs, "gfx/panels/coinCollectionReward.png", {598, 589}, drawCoinReward);
}

} // namespace roamly::bake::chanceRewards
