/*
 * Paints the full backgrounds that lie behind an ad's lettering and offer. Each begins with a
 * gradient over the sky or water, adds what floats in it, and then lays the ground over its lower
 * end, from far to near. That order hides whatever reaches below the horizon. Scenes with
 * scattered stars or bubbles make their own generator from a fixed number, so none disturbs the
 * draws of another.
 */
#include "bake/art/houseAds/campaign.h"
#include "bake/kit/motifs.h"
#include "bake/products/mascots.h"
#include "platform/random.h"

namespace roamly::bake::houseAds {
namespace {

using namespace palette;
using platform::Random;

/// Rolling ground from `y` down to the foot of the ad.
Shape hills(double y, double swell)
{
    // Below the ad's lower edge at 452, so the ground leaves no gap there. The outer points at x =
    // -280 and 280 pass the sides for the same reason.
    constexpr double foot = 460;
    // The swell alternates in sign across the ad. hills(56, 18) rises to 38 on the left, dips to
    // about 67 and rises again to 47. A negative swell swaps crests and dips, so near ground does
    // not run parallel to the far ground.
    return hillside(
        {{-280, y}, {-130, y - swell}, {40, y + swell * 0.6}, {170, y - swell * 0.5}, {280, y}},
        foot);
}

// Covers the ad's width and goes down to y = 90, a little past the horizon, so that things come
// right up to the ground painted later. The braces fix the order of the draws: x, then y.
Point inTheSky(Random& random)
{
    return {random.uniform(-255, 255), random.uniform(-452, 90)};
}

void drawAcacia(Canvas& canvas, Point foot, double scale, Color color)
{
    // The trunk starts at the local origin, so a change of scale keeps the tree's foot where it
    // was put.
    canvas.placed({.at = foot, .scale = scale}, [&] {
        canvas.stroke(path("M0 0Q4-40-24-76M1-30Q10-56 34-78M0-44L4-84"), color, 6);
        canvas.fill(ellipse({0, -86}, 62, 13) + ellipse({-10, -98}, 36, 11), color);
    });
}

void drawKelp(Canvas& canvas, Point foot, double height, Color color)
{
    const Shape frond = path("M-8 0C-30-30 10-50-12-80Q-16-92 0-100C0-70 26-56 6-30Q2-14 10 0Z");
    // The frond is drawn 100 high, so 290 stretches it by 2.9, while its width grows by a fixed
    // 1.2. Scaling comes before moving, or the foot would move as well.
    canvas.fill(frond.scaled(1.2, height / 100).moved(foot), color);
}

void drawBramble(Canvas& canvas, bool mirrored, Color leaf)
{
    // Drawn for the right-hand edge; mirroring puts the same bramble on the left.
    canvas.placed({.mirrored = mirrored}, [&] {
        const std::vector<Point> stem{{250, 110}, {228, 30}, {240, -50}, {222, -130}, {246, -200}};
        canvas.stroke(spline(stem), darker(leaf, 0.3), 5);
        // The points that shape the stem also carry the leaves, two to a joint.
        for (const Point joint : stem) {
            for (const double turn : {-150.0, -40.0})
                canvas.fill(path("M0 0Q20-20 46 0Q20 20 0 0Z").rotated(turn).moved(joint), leaf);
        }
        products::drawBerry(canvas, {214, 56}, 17, berry);
        products::drawBerry(canvas, {226, -96}, 15, rgb(0x4B2A78));
    });
}

} // namespace

// The trees stand between the two ranges of hills and are painted between them, so the dark near
// ground can cover the far ground but comes after the trunks.
void drawSavannah(Canvas& canvas)
{
    canvas.fill(linear({0, -452}, {0, 90}, {{0, berry}, {0.5, rgb(0xF0802F)}, {1, rgb(0xFFD36B)}}));
    drawSunburst(canvas, {0, -60}, 480, white.faded(0.2), 18);
    canvas.fill(circle({0, -50}, 178), rgb(0xFFE9A6).faded(0.6));
    canvas.fill(hills(56, 18), rgb(0xC9612C));
    drawAcacia(canvas, {-205, 62}, 1.05, rgb(0x5E2423));
    drawAcacia(canvas, {212, 66}, 0.8, rgb(0x5E2423));
    canvas.fill(hills(100, -14), vertical(90, 452, rgb(0x8C3A24), rgb(0x4A1C20)));
}

void drawNight(Canvas& canvas)
{
    Random random(4);
    canvas.fill(linear({0, -452}, {0, 90},
                       {{0, rgb(0x12143F)}, {0.65, rgb(0x43399A)}, {1, rgb(0xC96FA6)}}));
    // Every ninth star, 13 of the 110, is a sparkle five times the size drawn for it. Position and
    // size come from one sequence, so an extra draw in the loop would move all the stars after it.
    for (int i = 0; i < 110; ++i) {
        const Point at = inTheSky(random);
        const double size = random.uniform(0.6, 1.8);
        canvas.fill(i % 9 == 0 ? sparkleShape(at, size * 5) : circle(at, size), cream.faded(0.75));
    }
    drawCloud(canvas, {-190, 30}, 190, 1, rgb(0xB9A3E8));
    drawCloud(canvas, {200, 0}, 150, 2, rgb(0xA28FDD));
    canvas.fill(hills(66, 24), rgb(0x2C2A6E));
    canvas.fill(hills(108, -16), rgb(0x171745));
}

void drawReef(Canvas& canvas)
{
    Random random(7);
    canvas.fill(vertical(-452, 160, rgb(0x35C3D3), rgb(0x0B4F8A)));
    // The rays start above the ad's upper edge at -452, so only their spread is seen, as light
    // from the surface.
    drawSunburst(canvas, {-60, -560}, 760, white.faded(0.24), 26);
    for (int i = 0; i < 26; ++i) {
        const Shape bubble = circle(inTheSky(random), random.uniform(3, 11));
        canvas.fill(bubble, white.faded(0.1));
        canvas.stroke(bubble, white.faded(0.35), 1.3);
    }
    canvas.fill(hills(76, 22), rgb(0x0A4577));
    // The kelp is rooted at y = 130, a little below the surface of the sand, and the sand is
    // painted afterwards to bury the feet.
    for (const double side : {-1.0, 1.0}) {
        drawKelp(canvas, {side * 238, 130}, 290, rgb(0x1E9A83));
        drawKelp(canvas, {side * 200, 130}, 170, rgb(0x4BC08A));
    }
    canvas.fill(hills(116, -12), vertical(100, 452, rgb(0xF1D08C), rgb(0xC99A55)));
}

void drawMeadow(Canvas& canvas)
{
    canvas.fill(vertical(-452, 60, rgb(0x3F9FDC), rgb(0xD8F2E4)));
    drawCloud(canvas, {-170, -150}, 170, 0);
    drawCloud(canvas, {160, -90}, 140, 2);
    canvas.fill(hills(10, 30), rgb(0x9AD26E));
    canvas.fill(hills(70, -22), vertical(50, 452, rgb(0x5DB04C), rgb(0x256B3A)));
    // The brambles frame both sides and come last, in front of the hills.
    drawBramble(canvas, false, rgb(0x2F8545));
    drawBramble(canvas, true, rgb(0x2F8545));
}

void drawGala(Canvas& canvas)
{
    Random random(9);
    // Glow and rays share one centre, so the light seems to come from a single place.
    canvas.fill(radial({0, -70}, 520, rgb(0xC052A8), rgb(0x34195E)));
    drawSunburst(canvas, {0, -70}, 560, gold.faded(0.3), 20);
    for (int i = 0; i < 24; ++i) {
        const Point at = inTheSky(random);
        canvas.fill(sparkleShape(at, random.uniform(3, 9)), lighter(gold, 0.4));
    }
    canvas.fill(hills(84, -18), vertical(60, 452, rgb(0x41206F), rgb(0x22103F)));
    drawBramble(canvas, false, gold);
    drawBramble(canvas, true, gold);
}

void drawCafe(Canvas& canvas)
{
    canvas.fill(vertical(-452, 60, blue, rgb(0x8CC7EA)));
    drawSunburst(canvas, {0, -50}, 480, white.faded(0.2), 18);
    drawCloud(canvas, {-200, 20}, 190, 1);
    drawCloud(canvas, {205, -110}, 130, 2);
    // A straight table top takes the place of the hills. It ends at 462, just past the foot of the
    // ad.
    canvas.fill(rectangle({-255, 62, 510, 400}), vertical(62, 452, rgb(0xC58549), rgb(0x6F4123)));
    // The gaps widen from 24 to 36, which makes the boards seem to come nearer.
    for (const double y : {64.0, 88.0, 124.0})
        canvas.stroke(line({-255, y}, {255, y}), rgb(0x6F4123).faded(0.3), 2);
}

} // namespace roamly::bake::houseAds
