/*
 * Paints the sky and supplies the land pieces that the season files layer over it. hills and
 * cloudBank only build shapes, closed at the bottom of the screen, and leave the colouring to the
 * caller, while the draw functions paint at once. Later paint covers earlier paint, so a scene has
 * to be composed from back to front. Peaks, trees, cottages and balloons are modelled at a fixed
 * size round their own origin, then moved and scaled into place, which also scales their strokes
 * and details. No state is kept between calls.
 */
#include "bake/art/backdrops/scenery.h"

namespace roamly::bake::backdrops {

using namespace palette;

void drawSky(Canvas& canvas, const Sky& sky)
{
    constexpr double horizon = 900;
    // The stops have to ascend: quietUntil / horizon is 480 / 900 = 0.53 and must stay below the
    // 0.72 that follows, so quietUntil cannot reach 648 without moving that stop.
    canvas.fill(linear({0, 0}, {0, horizon},
                       {{0, darker(sky.color, 0.1)},
                        {quietUntil / horizon, sky.color},
                        {0.72, mix(sky.color, sky.glow, 0.3)},
                        {1, sky.glow}}));
    drawSunburst(canvas, sky.sun, 950, white.faded(0.1), 22);
    // The smaller ring lies on top of the larger, so the halo strengthens inwards in two steps. A
    // sun of radius 78 gets rings of about 164 and 117.
    for (const double ring : {2.1, 1.5})
        canvas.fill(circle(sky.sun, sky.sunRadius * ring), sky.sunColor.faded(0.14));
    canvas.fill(circle(sky.sun, sky.sunRadius), sky.sunColor);

    // These clouds are centred above quietUntil, where the game writes, hence the very low
    // opacity.
    const Color veil = white.faded(0.075);
    canvas.fill(cloudShape({95, 215}, 290, 1), veil);
    canvas.fill(cloudShape({690, 330}, 320, 2), veil);
    canvas.fill(cloudShape({560, 128}, 170, 0), veil);
    canvas.fill(cloudShape({150, 470}, 220, 0), veil);
}

// Five heights are set 768 / 4 = 192 apart, the first on the left edge and the last on the right.
// At least two are required, since the step divides by their number less one.
Shape hills(const std::vector<double>& heights)
{
    const double step = screenWidth / static_cast<double>(heights.size() - 1);
    std::vector<Point> crest;
    crest.reserve(heights.size());
    for (const double y : heights)
        crest.push_back({step * static_cast<double>(crest.size()), y});
    return hillside(crest, screenHeight);
}

// Lays overlapping circles along the top of a rectangle. One random number is used per circle, so
// the seed settles the whole outline.
Shape cloudBank(double y, double billow, int seed)
{
    Random random(seed);
    Shape bank = rectangle({0, y, screenWidth, screenHeight - y});
    for (double x = 0; x < screenWidth + billow;) {
        // The bank climbs towards the sides, to frame what stands in the middle.
        const double outwards = (x - screenWidth / 2) / (screenWidth / 2);
        // `outwards` runs from -1 at the left edge through 0 to 1 at the right, and squaring it
        // treats both sides alike. With a billow of 40 the radius is 28 to 44 in the middle and
        // about 48 to 75 at the edges, where the circles are also lifted by 0.4 of their radius.
        const double radius = billow * random.uniform(0.7, 1.1) * (1 + 0.7 * outwards * outwards);
        bank += circle({x, y + billow * 0.25 - radius * 0.4 * outwards * outwards}, radius);
        // A step of 1.25 radii is well short of a diameter, so neighbouring circles overlap and
        // leave no gap in the crest.
        x += radius * 1.25;
    }
    return bank;
}

void drawPeak(Canvas& canvas, const Peak& peak)
{
    // The summit is the origin and the base lies at y = 100, so a peak of height 220 is scaled by
    // 2.2 and ends 220 below its top.
    const Shape outline =
        path("M0 0L16 20L24 22L52 58L62 61L100 100H-100L-58 56L-48 54L-20 18L-13 16Z");
    canvas.placed({.at = peak.top, .scale = peak.height / 100}, [&] {
        canvas.fill(outline, peak.rock);
        canvas.clipped(outline, [&] {
            // The snow reaches beyond the slopes and relies on the clip for its sides; only its
            // jagged lower edge is its own. The shade comes last so that it darkens rock and snow
            // alike.
            canvas.fill(path("M-50 30L-33 42L-22 31L-15 46L-3 32L9 47L16 33L32 44L50 30V-5H-50Z"),
                        peak.snow);
            canvas.fill(path("M0 0L-4 20L7 36L-2 58L14 100H110V0Z"), navy.faded(0.2));
        });
    });
}

void drawPine(Canvas& canvas, Point foot, double height, Color color, bool snowy)
{
    canvas.placed({.at = foot, .scale = height / 100}, [&] {
        canvas.fill(rectangle(box(0, -6, 6, 14)), darker(color, 0.4));
        // The tiers go from the bottom up, each overlapping the one below. They shrink to 0.83,
        // 0.66 and 0.49 and sit at y = -10, -32.8, -55.2 and -77.2, which puts the tip at about
        // -97.
        for (int tier = 0; tier < 4; ++tier) {
            const Shape bough = path("M0-40Q10-16 27-2Q0 5-27-2Q-10-16 0-40Z")
                                    .scaled(1 - tier * 0.17)
                                    .moved({0, -10 - tier * 23.0 + tier * tier * 0.2});
            canvas.fill(bough, color);
            canvas.clipped(bough, [&] {
                if (snowy)
                    canvas.fill(bough.moved({-3, -7}), rgb(0xEAF2FC));
                canvas.fill(rectangle({0, -110, 30, 110}), navy.faded(0.18));
            });
        }
    });
}

void drawRoundTree(Canvas& canvas, Point foot, double height, Color leaves)
{
    const Shape crown = circle({0, -74}, 26) + circle({-19, -52}, 22) + circle({19, -52}, 22) +
                        circle({0, -46}, 20);
    canvas.placed({.at = foot, .scale = height / 100}, [&] {
        canvas.fill(crown, darker(leaves, 0.13));
        canvas.clipped(crown, [&] {
            // The same trick gives the crown its shading: the lighter copy is shifted by 7, and
            // the darker one remains visible along the lower right.
            canvas.fill(crown.moved({-7, -7}), leaves);
            for (const Point tuft : {Point{-12, -84}, {-28, -58}, {6, -72}, {-6, -64}, {20, -58}})
                canvas.stroke(arc(tuft, 4, 20, 160), lighter(leaves, 0.3), 1.3);
        });
        canvas.fill(path("M-4 0L-2-30L-15-46L-13-47L-1-37L0-58H1.5L2-42L13-52L14-50L2.5-34L4 0Z"),
                    rgb(0x5A3527));
    });
}

void drawCottage(Canvas& canvas, Point foot, double width, Color walls, Color roof)
{
    canvas.placed({.at = foot, .scale = width / 100}, [&] {
        // The chimney comes first so that the roof covers its foot.
        canvas.fill(rectangle({22, -92, 11, 30}), darker(walls, 0.35));
        canvas.fill(rectangle({0, -46, 50, 46}), darker(walls, 0.2));
        canvas.fill(path("M-50 0V-46L-22-78L6-46V0Z"), walls);
        canvas.fill(path("M-22-82H30L58-42H8Z"), roof);
        canvas.stroke(path("M-54-42L-22-80L9-44"), roof, 6);
        for (const Point window : {Point{-34, -26}, {-11, -26}, {-22, -52}, {20, -22}, {37, -22}})
            canvas.fill(rectangle(Rect::around(window, {10, 14}), 2), rgb(0xFFD970));
    });
}

// `radius` and `centre` describe the envelope alone. The basket hangs to 88.5 units on a model of
// radius 50, so a balloon of radius 32 reaches about 57 below its centre.
void drawBalloon(Canvas& canvas, Point centre, double radius, Color color)
{
    const Shape envelope = path("M-11 62C-22 42-50 28-50 0A50 50 0 0 1 50 0C50 28 22 42 11 62Z");
    canvas.placed({.at = centre, .scale = radius / 50}, [&] {
        canvas.stroke(path("M-10 61L-7 77M10 61L7 77"), navy, 1.4);
        canvas.fill(rectangle(box(0, 82, 19, 13), 3), rgb(0x8A5A33));
        canvas.fill(envelope, color);
        canvas.fill(envelope.scaled(0.68, 1), cream);
        canvas.fill(envelope.scaled(0.26, 1), color);
        canvas.clipped(envelope, [&] {
            canvas.fill(rectangle(box(0, 0, 200, 200)).minus(circle({-16, -8}, 56)),
                        navy.faded(0.14));
        });
    });
}

void drawBirds(Canvas& canvas, Point leader, int count, Color color)
{
    const Shape bird = path("M-12-3Q-5-7 0 0Q5-8 13-6Q5-4 0 4Q-5-3-12-3Z");
    for (int i = 0; i < count; ++i) {
        // Bird 0 leads with rank 0, birds 1 and 2 share rank 1, birds 3 and 4 rank 2. Odd ones fly
        // above and even ones below: bird 3 is offset by (-54, -20) and bird 4 by (-54, 34). Each
        // rank is 0.08 smaller, which would turn the scale negative from rank 13 on.
        const int rank = (i + 1) / 2;
        const Point offset = Point{-27, i % 2 == 0 ? 17.0 : -10.0} * rank;
        canvas.fill(bird.scaled(1 - rank * 0.08).moved(leader + offset), color);
    }
}

} // namespace roamly::bake::backdrops
